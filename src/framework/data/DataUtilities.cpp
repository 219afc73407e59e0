#include "framework/data/DataUtilities.h"

#include <charconv>
#include <map>
#include <sstream>

#include <fmt/ranges.h>
#include <openssl/evp.h>

#include "engine/data/Deflate.h"
#include "engine/platform/Files.h"
#include "engine/platform/Host.h"
#include "engine/platform/Preferences.h"
#include "framework/data/UnsavedFiles.h"

namespace MySystem::DataUtilities {

namespace {

using Detail::Form;

std::filesystem::path FileOf(const DataResult& result, Form form) {
    return PersistentDataPath() /
           fmt::format("{}{}", result.FileName(), form == Form::Raw ? fileRawExtension : fileExtension);
}

std::string BackupKeyOf(const DataResult& result, Form form) {
    return fmt::format("{}{}", result.FileName(), form == Form::Raw ? fileRawBackupExtension : fileBackupExtension);
}

bool CheckFileName(DataResult& result) {
    if (result.FileName().empty()) result.ResultError("string.IsNullOrEmpty(fileName)");
    return !result.IsError();
}

}  // namespace

const std::filesystem::path& PersistentDataPath() {
    return Host::Current().dataFolder;
}

const std::filesystem::path& StreamingAssetsPath() {
    return Host::Current().contentFolder;
}

namespace {

std::string DigestKeyOf(const DataResult& result, Form form) {
    return fmt::format("{}{}", result.FileName(), form == Form::Raw ? ".raw.digest" : ".digest");
}

/// The digests of the last saves, the latest first.
std::vector<std::string> DigestsOf(const DataResult& result, Form form) {
    std::vector<std::string> digests;
    std::istringstream words(Preferences::GetString(DigestKeyOf(result, form)));
    for (std::string word; words >> word;) digests.push_back(word);
    return digests;
}

/// How many saves' digests are kept: the last save's, and those of the two before, either of which the file may still
/// hold when a save was cut short after its backup.
constexpr size_t keptDigests = 3;

std::string DigestOf(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr) != 1)
        throw EngineError("Cannot take a digest");
    std::string text;
    for (unsigned int i = 0; i < size; ++i) text += fmt::format("{:02x}", digest[i]);
    return text;
}

// The last two lines of a saved record's text, before its closing brace: the number of the save, one more than that of
// the last save of another record, and the digest of the text without the last line (docs/saves.md). A reader that
// does not know them passes over them.
constexpr std::string_view numberLine = "  \"SaveNumber\": ", digestLine = "  \"SaveDigest\": \"";
constexpr size_t digestDigits = 64;

/// What the seal of a record's text says.
struct Seal {
    /// The text has the lines of a seal, or one of them, whatever they hold.
    bool isSealed = false;
    /// The digest is that of the text before it, and the number can be read.
    bool isSound = false;
    /// 0 for a text saved before saves were numbered.
    int64_t number = 0;
    /// The digest of the record's text without the seal: the same for the same record, whatever its number.
    std::string recordDigest;
};

/// Adds a member as the last of the object in `json`.
std::string WithLast(std::string_view json, std::string_view line) {
    return fmt::format("{},\n{}\n}}", json.substr(0, json.size() - 2), line);
}

/// The text up to the end of the line that ends at `end`, without its comma, and closed.
std::string ClosedAt(std::string_view text, size_t end) {
    std::string_view kept = text.substr(0, end);
    if (kept.ends_with(',')) kept.remove_suffix(1);
    return fmt::format("{}\n}}", kept);
}

std::string Sealed(std::string_view json, int64_t number) {
    if (!json.ends_with("\n}")) return std::string(json);
    const std::string numbered = WithLast(json, fmt::format("{}{}", numberLine, number));
    return WithLast(numbered, fmt::format("{}{}\"", digestLine, DigestOf(numbered)));
}

/// The record's text without the lines of its seal, which go into `seal`.
std::string Unsealed(std::string_view text, Seal& seal) {
    // Where the last two lines before the closing brace begin and end.
    const size_t lastEnd = text.ends_with("\n}") ? text.size() - 2 : 0;
    const size_t previousEnd = lastEnd > 0 ? text.rfind('\n', lastEnd - 1) : std::string_view::npos;
    const size_t previousStart =
        previousEnd != std::string_view::npos && previousEnd > 0 ? text.rfind('\n', previousEnd - 1) + 1 : 0;
    if (previousStart == 0) {
        seal.recordDigest = DigestOf(text);
        return std::string(text);
    }
    const std::string_view last = text.substr(previousEnd + 1, lastEnd - previousEnd - 1);
    const std::string_view previous = text.substr(previousStart, previousEnd - previousStart);
    const bool hasDigest = last.starts_with(digestLine), hasNumber = previous.starts_with(numberLine);
    seal.isSealed = hasDigest || hasNumber;
    if (hasDigest && hasNumber) {
        const std::string_view hex = last.substr(digestLine.size());
        const std::string_view count = previous.substr(numberLine.size());
        const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), seal.number);
        seal.isSound = hex.size() == digestDigits + 1 && hex.ends_with('"') && error == std::errc() &&
                       end == count.data() + count.size() - 1 && *end == ',' && seal.number > 0 &&
                       DigestOf(ClosedAt(text, previousEnd)) == hex.substr(0, digestDigits);
        if (!seal.isSound) seal.number = 0;
    }
    // What is left of a damaged seal is passed over too, so that the record reads as it would have.
    std::string json = hasNumber   ? ClosedAt(text, previousStart - 1)
                       : hasDigest ? ClosedAt(text, previousEnd)
                                   : std::string(text);
    seal.recordDigest = DigestOf(json);
    return json;
}

/// For each file, the number of its last save or of the newest copy loaded, and the digest of that record.
struct LastSave {
    int64_t number = 0;
    std::string recordDigest;
};
using LastSaves = std::map<std::string, LastSave, std::less<>>;

/// One of the two copies of a record.
struct Copy {
    std::optional<std::string> bytes;
    /// Where its digest stands among those of the last saves; -1 for none.
    int rank = -1;
    Seal seal;
    /// How many members and items reading it left out; nothing when it gives no record.
    std::optional<size_t> losses;
    std::string damage;

    bool IsKnown() const { return rank >= 0; }
    bool IsIntact() const { return losses && damage.empty(); }
};

/// Reads the record of a copy into slot `slot` of the caller.
void Inspect(Copy& copy, int slot, Form form, const Detail::Decoder& decode) {
    std::string text;
    if (!Guarded([&] { text = form == Form::Raw ? *copy.bytes : DeflateCompression::Inflate(*copy.bytes); })) return;
    copy.losses = decode(slot, Unsealed(text, copy.seal));
}

/// Whether intact copy `a` holds a later save than intact copy `b`. The preference store orders the saves whose digests
/// it keeps; otherwise the number of the save does, since the store may be older than the files (put back, or not
/// readable in a run). Between copies of the same save, one that the store knows goes first; between copies saved
/// before both digests and numbers, one that reads whole.
bool IsLater(const Copy& a, const Copy& b) {
    if (a.IsKnown() && b.IsKnown()) return a.rank < b.rank;
    if (a.seal.number != b.seal.number) return a.seal.number > b.seal.number;
    if (a.IsKnown() != b.IsKnown()) return a.IsKnown();
    return *a.losses == 0 && *b.losses > 0;
}

}  // namespace

Detail::Choice Detail::Load(DataResult& result, Form form, const Decoder& decode) {
    Choice choice;
    if (!CheckFileName(result)) return choice;

    const std::filesystem::path file = FileOf(result, form);
    const std::string backupKey = BackupKeyOf(result, form);
    const std::vector<std::string> digests = DigestsOf(result, form);
    Copy copies[2];
    Copy &fromFile = copies[0], &fromBackup = copies[1];
    bool isFileUnread = false;

    if (!Files::Exists(file)) {
        result.ResultError("!File.Exists(fileDirectory)");
    } else {
        try {
            fromFile.bytes = Files::Read(file);
        } catch (const std::exception& error) {
            // Not damage: it may read again at the next launch.
            result.ResultError(error.what());
            isFileUnread = true;
        }
    }
    const bool hasBackup = Preferences::Has(backupKey);
    std::string backupText;
    if (hasBackup) {
        backupText = Preferences::GetString(backupKey);
        try {
            fromBackup.bytes = form == Form::Raw ? backupText : Base64::Decode(backupText);
        } catch (const std::exception& error) {
            fromBackup.damage = error.what();
        }
    }

    for (int i = 0; i < 2; ++i) {
        Copy& copy = copies[i];
        if (!copy.bytes) continue;
        const auto found = std::ranges::find(digests, DigestOf(*copy.bytes));
        if (found != digests.end()) copy.rank = static_cast<int>(found - digests.begin());
        if (i == 1 && fromFile.bytes == fromBackup.bytes) {
            fromBackup.losses = fromFile.losses;
            fromBackup.seal = fromFile.seal;
        } else {
            Inspect(copy, i, form, decode);
        }
        if (!copy.losses) {
            copy.damage = "it does not hold a record";
        } else if (copy.IsKnown()) {
        } else if (copy.seal.isSealed && !copy.seal.isSound) {
            copy.damage = "it does not match the digest that it holds";
        } else if (!copy.seal.isSealed && !digests.empty()) {
            copy.damage = "it does not match the digest of a save";
        }
    }

    // The later of the intact copies, the file first when they hold the same save. When neither is intact, one that
    // still gives a record, one that reads whole first.
    if (fromFile.IsIntact() && fromBackup.IsIntact()) {
        choice.chosen = IsLater(fromBackup, fromFile) ? 1 : 0;
    } else if (fromFile.IsIntact() || fromBackup.IsIntact()) {
        choice.chosen = fromFile.IsIntact() ? 0 : 1;
    } else if (fromFile.losses || fromBackup.losses) {
        const auto score = [](const Copy& copy) { return copy.losses ? *copy.losses == 0 ? 2 : 1 : 0; };
        choice.chosen = score(fromBackup) > score(fromFile) ? 1 : 0;
    }
    const Copy* chosen = choice.chosen >= 0 ? &copies[choice.chosen] : nullptr;
    const bool isIntactChosen = chosen && chosen->IsIntact();

    // A copy that is left over is replaced by the next save. Without digests or numbers, as a record from before they
    // were kept, one that reads only in part is damaged if the other reads whole; and an intact save that the store
    // does not know is kept if the other copy was chosen over it, since it may come from another line of saves.
    std::string setAside[2];
    for (int i = 0; i < 2; ++i) {
        Copy& copy = copies[i];
        if (!copy.damage.empty()) setAside[i] = "is damaged: " + copy.damage;
        if (!chosen || &copy == chosen || !copy.IsIntact() || copy.bytes == chosen->bytes) continue;
        if (!copy.seal.isSealed && digests.empty() && *copy.losses > 0 && *chosen->losses == 0) {
            copy.damage = "reading it leaves out what the other copy keeps";
        } else if (copy.seal.isSound && !copy.IsKnown() && copy.seal.recordDigest != chosen->seal.recordDigest) {
            setAside[i] = "holds a save that the preference store does not know, older than the other copy";
        }
        if (!copy.damage.empty()) setAside[i] = "is damaged: " + copy.damage;
    }
    if (chosen && !chosen->IsKnown() && !chosen->seal.isSound) {
        const int other = 1 - choice.chosen;
        if (copies[other].losses && copies[other].bytes != chosen->bytes) choice.alternate = other;
    }

    // What is set aside is kept where nothing writes, under a name of its own. If that cannot be done, it is not
    // written over by a new record, nor by one that a damaged copy gave; an intact record that loaded is saved all the
    // same, since it is the latest save that can be told.
    const auto keep = [&](const std::string& what) {
        if (!isIntactChosen) {
            choice.mayWrite = false;
            choice.kept = fmt::format("{} that could not be set aside", what);
        } else {
            Log::Error("Cannot set aside {}; the next save replaces it", what);
        }
    };
    if (!setAside[0].empty()) {
        Log::Error("{} {}", file.string(), setAside[0]);
        if (!Guarded([&] { Log::Error("It is set aside as {}", Files::SetAside(file).string()); })) keep(file.string());
    }
    if (!setAside[1].empty()) {
        Log::Error("The backup {} {}", backupKey, setAside[1]);
        const bool isSetAside = Guarded([&] {
            const auto name = PersistentDataPath() / backupKey;
            Log::Error("It is set aside as {}", Files::SetAside(name, fromBackup.bytes.value_or(backupText)).string());
        });
        if (isSetAside) {
            Preferences::Remove(backupKey);
        } else {
            keep("the backup " + backupKey);
        }
    }

    // The next save is numbered after every intact copy.
    LastSave& last = AppLocal<LastSaves>()[file.string()];
    last = {};
    for (const Copy& copy : copies) {
        if (copy.IsIntact()) last.number = std::max(last.number, copy.seal.number);
    }
    if (isIntactChosen && chosen->seal.number == last.number) last.recordDigest = chosen->seal.recordDigest;

    if (chosen) {
        if (choice.chosen == 1) Log::Warning("{} is taken from its backup", result.FileName());
        choice.chosenBytes = *chosen->bytes;
        choice.isPartlyRead = *chosen->losses > 0 && chosen->damage.empty();
    } else if (!hasBackup) {
        result.ResultError("!PreferenceStore.HasKey(fileBackup)");
    } else {
        result.ResultError("data == null");
    }
    if (isFileUnread && !chosen) {
        choice.mayWrite = false;
        choice.kept = "a copy that could not be read";
    }
    return choice;
}

namespace {

/// The number of the last save of a file, or of the newest copy that it or its backup holds when it has not been loaded
/// in this run.
LastSave& LastSaveOf(const DataResult& result, Form form) {
    const auto [place, isNew] = AppLocal<LastSaves>().try_emplace(FileOf(result, form).string());
    LastSave& last = place->second;
    if (!isNew) return last;
    for (int i = 0; i < 2; ++i) {
        try {
            const std::string bytes = i == 0 ? Files::Read(FileOf(result, form))
                                      : form == Form::Raw
                                          ? Preferences::GetString(BackupKeyOf(result, form))
                                          : Base64::Decode(Preferences::GetString(BackupKeyOf(result, form)));
            Seal seal;
            Unsealed(form == Form::Raw ? bytes : DeflateCompression::Inflate(bytes), seal);
            if (seal.isSound) last.number = std::max(last.number, seal.number);
        } catch (const std::exception&) {
            // What cannot be read has no number to go after.
        }
    }
    return last;
}

}  // namespace

SaveDataResult Detail::Save(std::string_view fileName, Form form, bool hasData,
                            const std::function<std::string()>& encode, const Decoder& decode) {
    SaveDataResult result(fileName);
    if (!CheckFileName(result)) return result;

    const std::string record = encode();
    if (!hasData) return result.ResultError("data == null"), result;
    if (record.empty()) {
        result.ResultError(form == Form::Raw ? "string.IsNullOrEmpty(jsonData)" : "bytes == null || bytes.Length == 0");
        return result;
    }
    // The same record keeps its number, so that saving it again writes the same bytes.
    LastSave& last = LastSaveOf(result, form);
    const std::string recordDigest = DigestOf(record);
    const int64_t number = last.number > 0 && last.recordDigest == recordDigest ? last.number : last.number + 1;
    const std::string json = Sealed(record, number);
    // What the loader would refuse is not written, so the copies keep the last save that it takes.
    if (json.size() > DeflateCompression::largestText) {
        result.ResultError(fmt::format("The record takes {} bytes, more than the {} bytes that a load takes",
                                       json.size(), DeflateCompression::largestText));
        return result;
    }
    const std::string bytes = OrEmpty([&] { return form == Form::Raw ? json : Deflate::Compress(json); });
    Copy check{bytes};
    Inspect(check, 0, form, decode);
    if (!check.losses || *check.losses > 0 || !check.seal.isSound) {
        result.ResultError("The record would not read back whole");
        return result;
    }
    last = {number, recordDigest};
    const std::string backupKey = BackupKeyOf(result, form), digestKey = DigestKeyOf(result, form);
    const auto restore = [&, backup = Preferences::GetString(backupKey), digests = Preferences::GetString(digestKey)] {
        const auto put = [](const std::string& key, const std::string& value) {
            value.empty() ? Preferences::Remove(key) : Preferences::SetString(key, value);
        };
        put(backupKey, backup);
        put(digestKey, digests);
    };
    try {
        // The backup and the digest go first: a file that has not been replaced yet still matches an earlier digest.
        if (Preferences::IsWritten()) {
            std::vector<std::string> digests = DigestsOf(result, form);
            const std::string digest = DigestOf(bytes);
            std::erase(digests, digest);
            digests.insert(digests.begin(), digest);
            if (digests.size() > keptDigests) digests.resize(keptDigests);
            Preferences::SetString(backupKey, form == Form::Raw ? bytes : Base64::Encode(bytes));
            Preferences::SetString(digestKey, fmt::format("{}", fmt::join(digests, " ")));
            try {
                Preferences::Flush();
            } catch (...) {
                restore();
                throw;
            }
        }
        Files::Write(FileOf(result, form), bytes);
        result.ResultCompleted();
    } catch (const Files::WriteError& error) {
        // The system's answer, such as a full disk, and no fault of the program; the shell tells the player.
        result.writeFault = error.Fault();
        result.ResultError(error.what());
    } catch (const std::exception& error) {
        result.ResultException(error);
    }
    if (result.IsCompleted() || result.writeFault) UnsavedFiles::Note(fileName, result.writeFault);
    return result;
}

void SetAsideLoss(std::string_view fileName, std::string_view bytes) {
    Guarded([&] {
        const auto file = PersistentDataPath() / fmt::format("{}{}", fileName, fileExtension);
        Log::Warning("What {} held is set aside as {}, since this version leaves some of it out", file.string(),
                     Files::SetAside(file, bytes).string());
    });
}

}  // namespace MySystem::DataUtilities
