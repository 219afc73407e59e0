/*
 * Keeps the list of shown characters, with a second index by tag, and announces each change. Both
 * indexes are updated before the event is raised, so a listener that queries the manager sees the
 * new state.
 */
#include "combat/character/MCharacterManager.h"

#include "combat/character/MCharacter.h"

namespace MCharacterController {

void MCharacterManager::Describe(Type<MCharacterManager>& type) {
    type.Field("OnAddCharacterEvent", &MCharacterManager::OnAddCharacterEvent)
        .Field("OnRemoveCharacterEvent", &MCharacterManager::OnRemoveCharacterEvent);
}

// Empty until OnCreate has run; a later instance replaces an earlier one.
Ref<MCharacterManager> MCharacterManager::Instance() {
    return AppLocal<Ref<MCharacterManager>>();
}

void MCharacterManager::OnCreate() {
    AppLocal<Ref<MCharacterManager>>() = this;
}

bool MCharacterManager::AddCharacter(Ref<MCharacter> character) {
    if (!character || std::ranges::count(mCharacters, character) > 0) return false;
    mCharacters.push_back(character);
    mCharactersDictionary[character->Owner().Tag()].push_back(character);
    OnAddCharacterEvent.Raise(*character);
    return true;
}

// Searches every tag list, not just the one for the current tag, so a character whose tag changed
// after it was added is still removed.
bool MCharacterManager::RemoveCharacter(Ref<MCharacter> character) {
    if (!character || std::erase(mCharacters, character) == 0) return false;
    for (auto& [tag, tagged] : mCharactersDictionary) std::erase(tagged, character);
    OnRemoveCharacterEvent.Raise(*character);
    return true;
}

std::span<const Ref<MCharacter>> MCharacterManager::CharactersTagged(std::string_view tag) const {
    const auto found = mCharactersDictionary.find(tag);
    if (found == mCharactersDictionary.end()) return {};
    return found->second;
}

}  // namespace MCharacterController
