#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/EngineError.h"
#include "engine/data/Json.h"

namespace Engine {

class SceneObject;

/// The failure of a read, whose text names the file and the place in it.
class ReadError : public EngineError {
public:
    using EngineError::EngineError;
};

/// What one read of a JSON tree needs to know, and where it has got to.
class Reader {
public:
    enum class Rules {
        /// Names match exactly, an unknown one is an error, and a list or a map replaces the default one.
        Content,
        /// Names match whatever their case, unknown ones are passed over, and lists and maps are filled.
        Record,
    };

    Reader(std::string source, Rules rules) : source(std::move(source)), rules(rules) {}

    bool IsContent() const { return rules == Rules::Content; }
    const std::string& Source() const { return source; }

    /// What a record's read has passed over or cut short, with the first place. A record that loses nothing reads
    /// back exactly as it was written.
    size_t Losses() const { return losses; }
    const std::string& FirstLoss() const { return firstLoss; }
    /// Notes that `count` members or items are left out, for `what`.
    void NoteLoss(std::string_view what, size_t count = 1);
    /// False once a record has filled this many list and map items, so that a few bytes of saved text cannot grow into
    /// a record too large to save; `left`, this item and those after it in its list or map, are then noted as lost.
    bool TakeItem(size_t left);
    static constexpr size_t recordItems = 16'384;

    /// Runs `read` one member or index further in, and gives any exception from it that place.
    template <class Read>
    void Within(std::variant<std::string_view, size_t> step, Read&& read) {
        path.push_back(step);
        try {
            read();
        } catch (const ReadError&) {
            path.pop_back();
            throw;
        } catch (const std::exception& error) {
            const ReadError placed = Error(error.what());
            path.pop_back();
            throw placed;
        }
        path.pop_back();
    }

    /// The object whose components are being read, from which references are sought.
    SceneObject* object = nullptr;
    /// Where a search goes on beyond the top of the tree that is being built.
    SceneObject* surroundings = nullptr;

private:
    ReadError Error(std::string_view reason) const;

    std::string source;
    Rules rules;
    size_t losses = 0, items = 0;
    std::string firstLoss;
    std::vector<std::variant<std::string_view, size_t>> path;
};

}  // namespace Engine
