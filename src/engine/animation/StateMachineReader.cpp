/*
 * Builds a state machine from its JSON description. The top-level fields come first, because
 * states look up clips and parameters as they are read; then all states are named, and then each
 * is filled in with the fields that its surrounding groups share. Names are resolved to indices or
 * clip pointers on the way, so nothing has to be looked up by name while playing. Whatever is
 * unknown, ambiguous or out of range throws an EngineError.
 */
#include <algorithm>

#include "engine/animation/AnimatorHash.h"
#include "engine/animation/StateMachine.h"
#include "engine/assets/Model.h"
#include "engine/core/Text.h"
#include "engine/data/Type.h"

namespace Engine {
namespace {

enum class ParameterType { Float, Int, Bool, Trigger };

/// A value that may be written without its brackets when it is the only one.
std::span<const Json> OneOrMany(const Json& json) {
    // The span looks into `json` itself and copies nothing, so it must not outlive it.
    return json.IsArray() ? json.AsArray() : std::span(&json, 1);
}

float ReadPercent(const Json& json) {
    if (json.AsFloat() < 0 || json.AsFloat() > 100) throw EngineError("expected a percentage");
    return json.AsFloat() / 100;
}

class StateMachineReader {
public:
    StateMachineReader(StateMachine& machine, Reader& reader) : machine(machine), reader(reader) {}

    void Read(const Json& json) {
        AllowOnly(json, {"clips", "style", "parameters", "fade", "entry", "states"});
        // Clips, style, parameters and fade must all be read before the states: `FindClip` needs
        // the first two, `FindParameter` the third, and `ReadTransition` copies the default fade
        // into each transition as it is made.
        Member(json, "clips", [&](const Json& key) { ReadValue(machine.clipSource, key, reader); });
        Member(json, "style", [&](const Json& style) { clipPrefix = style.AsString() + "_"; });
        Member(json, "parameters", [&](const Json& parameters) { ReadParameters(parameters); });
        Member(json, "fade", [&](const Json& seconds) { defaultFade = seconds.AsFloat(); });

        NameStates(json.At("states"));
        if (machine.states.empty()) throw EngineError("there are no states");
        // Starts with nothing shared. Otherwise top-level fields such as "clips" would be passed
        // down to the states, whose own field check refuses them.
        ReadGroup(json, {});
        // Needs the named states. When it is absent, the entry stays 0, the first state that
        // `NameStates` added.
        Member(json, "entry", [&](const Json& name) { machine.entry = FindState(name.AsString()); });
    }

private:
    using State = StateMachine::State;
    using Transition = StateMachine::Transition;
    using Condition = StateMachine::Condition;

    template <class Read>
    void Member(const Json& json, std::string_view name, const Read& read) {
        // An absent member is no error here; whatever default the target already holds stays.
        if (const Json* member = json.Find(name)) reader.Within(name, [&] { read(*member); });
    }

    template <class Read>
    void EachMember(const Json& json, const Read& read) {
        for (const auto& member : json.AsObject()) {
            reader.Within(member.first, [&] { read(member.first, member.second); });
        }
    }

    // Turns a misspelt field into an error instead of leaving it without effect.
    static void AllowOnly(const Json& json, std::initializer_list<std::string_view> names) {
        for (const auto& member : json.AsObject()) {
            if (std::ranges::find(names, member.first) == names.end()) {
                throw EngineError("there is no field \"{}\" here", member.first);
            }
        }
    }

    void ReadParameters(const Json& json) {
        EachMember(json, [&](const std::string& name, const Json& typeName) {
            // Each parameter needs a bit in a 64-bit TriggerSet, so 63 is the highest index.
            if (machine.parameterIds.size() == StateMachine::maxParameters) throw EngineError("too many parameters");
            ParameterType type{};
            ReadValue(type, typeName, reader);
            // The size before the push is the new parameter's index: a trigger in third place sets
            // bit 2, which is 4.
            if (type == ParameterType::Trigger) machine.triggers |= Bit(int(machine.parameterIds.size()));
            machine.parameterIds.push_back(AnimatorHash(name));
        });
    }

    // The 1 is widened before the shift, as a plain int could not reach the upper parameters.
    static StateMachine::TriggerSet Bit(int parameter) { return StateMachine::TriggerSet(1) << parameter; }

    int FindParameter(const std::string& name, bool isTrigger = false) const {
        // The machine keeps only the hashes of the names, so the search compares hashes.
        const auto found = std::ranges::find(machine.parameterIds, AnimatorHash(name));
        if (found == machine.parameterIds.end()) throw EngineError("there is no parameter \"{}\"", name);
        const int index = int(found - machine.parameterIds.begin());
        // Keeps the two kinds apart: "on" takes triggers only, while "when" and "blend" refuse
        // them.
        if (bool(machine.triggers & Bit(index)) != isTrigger) {
            throw EngineError("\"{}\" is {} trigger", name, isTrigger ? "no" : "a");
        }
        return index;
    }

    int FindState(const std::string& name) const {
        const auto found = std::ranges::find(machine.states, name, &State::name);
        if (found == machine.states.end()) throw EngineError("there is no state \"{}\"", name);
        return int(found - machine.states.begin());
    }

    /// Comes first, so that a transition can name a state further down.
    void NameStates(const Json& states) {
        for (const auto& [name, json] : states.AsObject()) {
            // Having "states" is what makes an entry a group. Its name is not kept and its states
            // join the one flat list, so a state's name must be unique across all groups.
            if (const Json* members = json.Find("states")) {
                NameStates(*members);
            } else if (std::ranges::find(machine.states, name, &State::name) != machine.states.end()) {
                throw EngineError("there are two states \"{}\"", name);
            } else {
                machine.states.push_back({.name = name, .nameHash = AnimatorHash(name)});
            }
        }
    }

    /// `shared` is what the groups round these states have said.
    void ReadGroup(const Json& group, const Json::Members& shared) {
        Member(group, "states", [&](const Json& states) {
            EachMember(states, [&](const std::string& name, const Json& own) {
                // Merges into a copy, so that what one state adds does not reach its siblings.
                Json json = shared;
                json.Merge(own);
                // Must not be handed down: a nested state would inherit it, and the field check in
                // `ReadState` would refuse it.
                json.AsObject().Remove("states");
                if (own.Find("states")) return ReadGroup(own, json.AsObject());
                ReadState(FindState(name), json);
            });
        });
    }

    void ReadState(int index, const Json& json) {
        AllowOnly(json, {"clip", "blend", "points", "speed", "loop", "from", "when", "on", "fade", "next", "events",
                         "behaviours"});
        // The reference holds because `NameStates` has already added every state, so the vector no
        // longer grows.
        State& state = machine.states[index];
        state.motion = ReadMotion(json);
        Member(json, "loop", [&](const Json& loop) { state.loop = loop.AsBool(); });
        Member(json, "from", [&](const Json& percent) { state.start = ReadPercent(percent); });
        // Conditions on the state itself, not under "next", let any state enter it. The order of
        // reading becomes the order in which `NextTransition` tries them.
        if (json.Find("when") || json.Find("on")) machine.anyStateTransitions.push_back(ReadTransition(json, index));

        Member(json, "next", [&](const Json& list) {
            for (const Json& next : OneOrMany(list)) {
                AllowOnly(next, {"state", "at", "when", "on", "fade"});
                Transition transition = ReadTransition(next, FindState(next.At("state").AsString()));
                const bool isConditional = next.Find("when") || next.Find("on");
                // An "at" of 75 opens the transition at 0.75 plays, and 250 at 2.5, so it is not
                // held to a percentage's range. Without "at", a conditional transition is open
                // from the start, and an unconditional one waits for one full play.
                transition.exitTime = next.Find("at") ? next.At("at").AsFloat() / 100 : isConditional ? 0.f : 1.f;
                state.transitions.push_back(std::move(transition));
            }
        });
        Member(json, "events", [&](const Json& events) {
            EachMember(events, [&](const std::string& name, const Json& times) {
                for (const Json& time : OneOrMany(times)) state.events.push_back({name, ReadPercent(time)});
            });
            // Events are grouped by name in the file, but a state promises them in order of time.
            // Those at the same time keep their order of reading.
            std::ranges::stable_sort(state.events, {}, &StateMachine::ClipEvent::time);
        });
        Member(json, "behaviours", [&](const Json& behaviours) {
            // `fields` is taken by value because the type, which the file gives as the key, is
            // added to it before the behaviour is read.
            EachMember(behaviours, [&](const std::string& type, Json fields) {
                fields["type"] = type;
                ReadValue(state.behaviours.emplace_back(), fields, reader);
            });
        });
    }

    Transition ReadTransition(const Json& json, int target) {
        Transition transition{.target = target, .fade = defaultFade};
        Member(json, "fade", [&](const Json& seconds) { transition.fade = seconds.AsFloat(); });
        Member(json, "on", [&](const Json& names) {
            // Several triggers are joined into one mask: parameters 1 and 3 give 2 + 8 = 10, and
            // pulling either will do.
            for (const Json& name : OneOrMany(names)) transition.triggers |= Bit(FindParameter(name.AsString(), true));
        });
        Member(json, "when", [&](const Json& conditions) {
            EachMember(conditions, [&](const std::string& name, const Json& test) {
                transition.conditions.push_back(ReadCondition(FindParameter(name), test));
            });
        });
        return transition;
    }

    static Condition ReadCondition(int parameter, const Json& json) {
        // Anything but a string is a value, or a list of them, to be equal to: [1, 3] holds at 1
        // and at 3 but not at 2.
        if (!json.IsString()) {
            Condition condition{parameter};
            for (const Json& value : OneOrMany(json)) {
                // Booleans become 1 and 0, the same numbers that `SetBool` stores.
                condition.values.push_back(value.IsBool() ? float(value.AsBool()) : value.AsFloat());
            }
            return condition;
        }
        using enum Condition::Test;
        // The space belongs to the sign: "< 2" becomes Less with 2, while "<2" matches nothing and
        // ends in the error below, as does a sign without a number.
        for (const auto& [sign, test] :
             {std::pair<std::string_view, Condition::Test>{"< ", Less}, {"> ", Greater}, {"!= ", NotEqual}}) {
            if (!json.AsString().starts_with(sign)) continue;
            if (const auto number = ParseNumber<float>(json.AsString().substr(sign.size()))) {
                return {parameter, test, {*number}};
            }
        }
        throw EngineError(R"(expected a comparison such as "< 1", "> 1" or "!= 1")");
    }

    Motion ReadMotion(const Json& json) {
        Motion motion;
        // The short form, a bare clip name, plays at speed 1. Points of a blend may use it.
        if (json.IsString()) {
            motion.clip = &FindClip(json.AsString());
            return motion;
        }
        Member(json, "clip", [&](const Json& name) { motion.clip = &FindClip(name.AsString()); });
        Member(json, "speed", [&](const Json& speed) {
            motion.speed = speed.AsFloat();
            // At speed 0 the pace from `Motion::Gather` would be 0 as well, and no later exit time
            // would ever be reached.
            if (motion.speed <= 0 || motion.speed > 100) throw EngineError("expected a speed above 0 and up to 100");
        });
        Member(json, "blend", [&](const Json& blend) {
            const std::span<const Json> names = OneOrMany(blend);
            // A motion with a clip never looks at its children in `Gather`, so giving both is
            // refused.
            if (motion.clip || names.empty() || names.size() > 2) {
                throw EngineError("expected one or two parameters, and no clip");
            }
            motion.parameterX = FindParameter(names[0].AsString());
            // With a single parameter `parameterY` stays -1, which marks the blend as 1D.
            if (names.size() == 2) motion.parameterY = FindParameter(names[1].AsString());
            for (const Json& point : json.At("points").AsArray()) AddPoint(motion, point.AsArray(), names.size());
        });
        return motion;
    }

    void AddPoint(Motion& blend, const Json::Array& entry, size_t axes) {
        // In a 2D blend an entry has three elements, such as [0, 1, "Run"]; in a 1D blend it has
        // two.
        if (entry.size() != axes + 1) throw EngineError("a point is a number for each parameter, and then a motion");
        if (entry.back().IsObject()) AllowOnly(entry.back(), {"clip", "blend", "points", "speed"});
        // The motion may itself be a blend, in which case this leads back here for its points.
        Motion child = ReadMotion(entry.back());
        child.point = {entry[0].AsFloat(), axes == 2 ? entry[1].AsFloat() : 0};
        // `Influence` divides by the squared distance between two points, which must therefore not
        // be 0.
        if (std::ranges::find(blend.children, child.point, &Motion::point) != blend.children.end()) {
            throw EngineError("two points lie in the same place");
        }
        // `Motion::Gather` keeps the influences in an array of this fixed size.
        if (blend.children.size() == Motion::maxChildren) throw EngineError("too many points");
        blend.children.push_back(std::move(child));
    }

    const AnimationClip& FindClip(const std::string& name) const {
        // The style's own clip goes first and the common one is the fallback: with style "Zombie",
        // "Walk" looks for "Zombie_Walk" and then for "Walk".
        for (const std::string& choice : {clipPrefix + name, name}) {
            // The clip belongs to the model, and motions keep a bare pointer to it; the machine's
            // `clipSource` keeps the model alive.
            if (const auto* clip = machine.clipSource ? machine.clipSource->FindClip(choice) : nullptr) return *clip;
        }
        throw EngineError("there is no clip \"{}\"", name);
    }

    StateMachine& machine;
    Reader& reader;
    std::string clipPrefix;
    // In seconds, for files that give no "fade" of their own.
    float defaultFade = 0.1f;
};

}  // namespace

// Appends to the machine's lists without clearing them, so it expects a fresh machine. The helper
// with the style and default fade lives only for this call.
void StateMachine::ReadJson(const Json& json, Reader& reader) {
    StateMachineReader(*this, reader).Read(json);
}

}  // namespace Engine
