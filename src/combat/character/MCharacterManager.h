#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/Prelude.h"

namespace MCharacterController {

class MCharacter;

using OnChangeCharacterEvent = Event<MCharacter&>;

/// The characters that are shown, in the order in which they appeared. A scene with characters needs one.
class MCharacterManager : public Component {
public:
    static void Describe(Type<MCharacterManager>& type);
    static Ref<MCharacterManager> Instance();

    /// Both are false when they change nothing.
    bool AddCharacter(Ref<MCharacter> character);
    bool RemoveCharacter(Ref<MCharacter> character);

    std::span<const Ref<MCharacter>> Characters() const { return mCharacters; }
    std::span<const Ref<MCharacter>> CharactersTagged(std::string_view tag) const;

    OnChangeCharacterEvent OnAddCharacterEvent;
    OnChangeCharacterEvent OnRemoveCharacterEvent;

protected:
    void OnCreate() override;

private:
    std::vector<Ref<MCharacter>> mCharacters;
    std::map<std::string, std::vector<Ref<MCharacter>>, std::less<>> mCharactersDictionary;
};

}  // namespace MCharacterController
