#include "framework/data/DataUtilities.h"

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

/// One of the two copies of a record.
struct Copy {
    std::optional<std::string> bytes;
    /// Where its digest stands among those of the last saves; -1 for none.
    int rank = -1;
    std::optional<size_t> losses;
    std::string damage;
};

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
        } else {
            copy.losses = decode(i, *copy.bytes);
        }
        if (!copy.losses) {
            copy.damage = "it does not hold a record";
        } else if (!digests.empty() && copy.rank < 0) {
            copy.damage = "it does not match the digest of a save";
        }
    }

    // A copy whose digest is a save's is intact, the latest first. Without digests, as a record from before they were
    // kept, a copy that reads whole wins, the file first, since it was written first.
    const auto score = [&](const Copy& copy) {
        if (!copy.losses) return -1;
        if (copy.rank >= 0) return 100 - copy.rank;
        return *copy.losses == 0 ? 2 : 1;
    };
    choice.chosen = score(fromBackup) > score(fromFile) ? 1 : score(fromFile) >= 0 ? 0 : -1;
    const Copy* chosen = choice.chosen >= 0 ? &copies[choice.chosen] : nullptr;

    for (Copy& copy : copies) {
        if (chosen && &copy != chosen && copy.losses && copy.damage.empty() && digests.empty() && *copy.losses > 0 &&
            *chosen->losses == 0 && copy.bytes != chosen->bytes) {
            copy.damage = "reading it leaves out what the other copy keeps";
        }
    }
    if (chosen && chosen->rank < 0) {
        const int other = 1 - choice.chosen;
        if (copies[other].losses && copies[other].bytes != chosen->bytes) choice.alternate = other;
    }

    // What is damaged is kept where nothing writes, under a name of its own.
    if (!fromFile.damage.empty()) {
        Log::Error("{} is damaged: {}", file.string(), fromFile.damage);
        if (!Guarded([&] { Log::Error("It is set aside as {}", Files::SetAside(file).string()); }))
            choice.mayWrite = false;
    }
    if (!fromBackup.damage.empty()) {
        Log::Error("The backup {} is damaged: {}", backupKey, fromBackup.damage);
        Guarded([&] {
            const auto name = PersistentDataPath() / backupKey;
            Log::Error("It is set aside as {}", Files::SetAside(name, fromBackup.bytes.value_or(backupText)).string());
            Preferences::Remove(backupKey);
        });
    }

    if (chosen) {
        if (choice.chosen == 1) Log::Warning("{} is taken from its backup", result.FileName());
        choice.chosenBytes = *chosen->bytes;
        choice.isPartlyRead = *chosen->losses > 0 && chosen->damage.empty();
    } else if (!hasBackup) {
        result.ResultError("!PreferenceStore.HasKey(fileBackup)");
    } else {
        result.ResultError("data == null");
    }
    if (isFileUnread && !chosen) choice.mayWrite = false;
    return choice;
}

SaveDataResult Detail::Save(std::string_view fileName, Form form, bool hasData,
                            const std::function<std::string()>& encode, const Decoder& decode) {
    SaveDataResult result(fileName);
    if (!CheckFileName(result)) return result;

    const std::string json = encode();
    if (!hasData) return result.ResultError("data == null"), result;
    if (json.empty()) {
        result.ResultError(form == Form::Raw ? "string.IsNullOrEmpty(jsonData)" : "bytes == null || bytes.Length == 0");
        return result;
    }
    // What the loader would refuse is not written, so the copies keep the last save that it takes.
    if (json.size() > DeflateCompression::largestText) {
        result.ResultError(fmt::format("The record takes {} bytes, more than the {} bytes that a load takes",
                                       json.size(), DeflateCompression::largestText));
        return result;
    }
    const std::string bytes = OrEmpty([&] { return form == Form::Raw ? json : Deflate::Compress(json); });
    if (const std::optional<size_t> losses = decode(0, bytes); !losses || *losses > 0) {
        result.ResultError("The record would not read back whole");
        return result;
    }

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
