/*
 * Names the two base members for saving, so a reloaded record still carries its version and
 * initialised state.
 */
#include "framework/data/IData.h"

#include "engine/platform/Host.h"

namespace MySystem {

void IData::Describe(Type<IData>& type) {
    type.Field("IsInitialized", &IData::isInitialized).Field("Version", &IData::version);
}

void IData::Initialize() {
    version = Host::Current().version;
    isInitialized = true;
}

}  // namespace MySystem
