/*
 * Declares the call that enters the engine's types in a registry.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterEngineTypes(TypeRegistry& types);

}  // namespace Engine
