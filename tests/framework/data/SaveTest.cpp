#include "engine/data/Deflate.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "framework/data/ADataManager.h"
#include "support/TestApp.h"

namespace MySystem {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Score : IData {
    static void Describe(Type<Score>& type) {
        type.Base<IData>().Field("Points", &Score::points).Field("Marks", &Score::marks);
    }
    int points = 0;
    std::vector<std::string> marks;
};

struct ScoreManager : ADataManager<ScoreManager, Score> {
    std::string FileName() const override { return "Score"; }
};

struct Save : testing::Test {
    /// `faults` holds for the new launch, as `Files::InjectFaults` takes them.
    ScoreManager& Launch(std::function<bool(Files::WriteStep, const std::filesystem::path&)> faults = {}) {
        app.Relaunch();
        Files::InjectFaults(std::move(faults));
        auto& manager = SceneObject::Create("Scores").AddComponent<ScoreManager>();
        manager.Initialize();
        return manager;
    }

    void Store(int points) {
        ScoreManager& manager = Launch();
        manager.Data()->points = points;
        ASSERT_TRUE(manager.SaveData());
    }

    /// The files set aside so far.
    size_t SetAside() const {
        const std::filesystem::path folder = app.DataFolder() / "set-aside";
        return Files::Exists(folder) ? std::ranges::distance(std::filesystem::directory_iterator(folder)) : 0;
    }

    TestApp app;
    const std::filesystem::path file = app.DataFolder() / "Score.data";
};

TEST_F(Save, WritesDeflatedIndentedJsonAndTheSameBytesAsItsBackup) {
    app.options.host.version = "1.0.0";
    Store(7);
    // The number of the save and the digest of the text before it come last.
    EXPECT_THAT(
        Deflate::Decompress(Files::Read(file), 1000),
        testing::MatchesRegex("\\{\n  \"IsInitialized\": true,\n  \"Version\": \"1.0.0\",\n  \"Points\": 7,\n  "
                              "\"Marks\": \\[\\],\n  \"SaveNumber\": 1,\n  \"SaveDigest\": \"[0-9a-f]{64}\"\n\\}"));
    // On disk already, so that a crash cannot lose it.
    const Json preferences = Json::Parse(Files::Read(app.DataFolder() / "preferences.json"));
    EXPECT_EQ(Base64::Decode(preferences.At("Score.backup").AsString()), Files::Read(file));
    EXPECT_THAT(app.TakeErrors(), HasSubstr("Score\nResultError:\n!PreferenceStore.HasKey(fileBackup)"));
}

TEST_F(Save, AFailureAtAnyStepLeavesTheOldRecordOrTheNewOne) {
    bool hasFailed = true;
    for (int failingStep = 0; hasFailed; ++failingStep) {
        Store(1);
        ScoreManager& manager = Launch();
        manager.Data()->points = 2;
        // Every later step fails too, as if the process had died there.
        int step = 0;
        Files::InjectFaults([&](Files::WriteStep, const auto&) { return hasFailed = step++ >= failingStep; });
        const bool isSaved = manager.SaveData();
        const int loaded = Launch().Data()->points;
        EXPECT_TRUE(loaded == 2 || (loaded == 1 && !isSaved)) << "step " << failingStep << " left " << loaded;
    }
    EXPECT_THAT(app.TakeErrors(), testing::AllOf(HasSubstr("Score.data (Rename)"), HasSubstr("json (SyncFolder)")));
}

TEST_F(Save, AFailedSaveDoesNotBlockTheNext) {
    ScoreManager& manager = Launch();
    Files::InjectFaults([](Files::WriteStep, const std::filesystem::path&) { return true; });
    EXPECT_FALSE(manager.SaveData());
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_FALSE(Preferences::Has("Score.backup"));
    Files::InjectFaults(nullptr);
    EXPECT_TRUE(manager.SaveData());
    EXPECT_THAT(app.TakeErrors(), HasSubstr("ResultError:\nCannot write"));
}

// Each damaged file is set aside under a name of its own, and the backup loads.
TEST_F(Save, ADamagedFileGivesWayToTheBackup) {
    Store(7);
    const std::string sound = Files::Read(file);
    std::string flipped = sound;
    flipped[flipped.size() / 2] ^= 0x10;
    const std::string damaged[] = {
        "",
        sound.substr(0, sound.size() - 1),
        "\xff not DEFLATE",
        Deflate::Compress("not JSON"),
        Deflate::Compress("null"),
        Deflate::Compress(R"({"IsInitialized": true, "Points": [1]})"),
        Deflate::Compress(std::string(100'000, '[')),
        Deflate::Compress(R"({"IsInitialized": true})" + std::string(16 << 20, ' ')),
        // Each reads as a record, but not as the one that was saved.
        Deflate::Compress(R"({"IsInitialized": true, "Points": 6})"),
        flipped,
    };
    for (size_t i = 0; i < std::size(damaged); ++i) {
        Files::Write(file, damaged[i]);
        EXPECT_EQ(Launch().Data()->points, 7) << i;
        EXPECT_THAT(app.TakeErrors(), HasSubstr("Score.data is damaged")) << i;
        EXPECT_EQ(SetAside(), i + 1);
    }
    Preferences::SetString("Score.backup", "?");
    EXPECT_EQ(Launch().Data()->points, 0);
    EXPECT_THAT(app.TakeErrors(), HasSubstr("The backup Score.backup is damaged"));
    EXPECT_EQ(SetAside(), std::size(damaged) + 1);
}

// As the game saved them before it kept digests and numbers.
TEST_F(Save, WithoutADigestACopyThatReadsWholeWins) {
    const auto saveAsBefore = [&](std::string_view json) {
        Files::Write(file, Deflate::Compress(json));
        Preferences::SetString("Score.backup", Base64::Encode(Deflate::Compress(json)));
        Preferences::Remove("Score.digest");
        Preferences::Flush();
    };
    Store(1);
    saveAsBefore(R"({"IsInitialized": true, "Points": 7})");
    app.TakeErrors();
    EXPECT_EQ(Launch().Data()->points, 7);
    EXPECT_EQ(app.TakeErrors(), "");

    // A flipped bit in a name: the read would lose the points.
    Files::Write(file, Deflate::Compress(R"({"IsInitialized": true, "Poynts": 9})"));
    EXPECT_EQ(Launch().Data()->points, 7);
    EXPECT_THAT(app.TakeErrors(), HasSubstr("Score.data is damaged"));

    // The file may be newer than its backup, when the game ended between the two.
    saveAsBefore(R"({"IsInitialized": true, "Points": 7})");
    Files::Write(file, Deflate::Compress(R"({"IsInitialized": true, "Points": 8})"));
    EXPECT_EQ(Launch().Data()->points, 8);
    EXPECT_EQ(SetAside(), 1);
}

// When the preference store was put back from an older copy, or could not be read for a while.
TEST_F(Save, TheLatestSaveLoadsThoughThePreferenceStoreDoesNotKnowIt) {
    const std::filesystem::path store = app.DataFolder() / "preferences.json";
    for (const bool isUnreadable : {false, true}) {
        for (const int saves : {1, 5, 20}) {
            Store(100);
            const std::string older = Files::Read(store);
            if (isUnreadable) std::filesystem::remove(store), std::filesystem::create_directory(store);
            for (int i = 1; i <= saves; ++i) Store(100 + i);
            std::filesystem::remove(store);
            Files::Write(store, older);
            app.TakeErrors();

            ScoreManager& manager = Launch();
            EXPECT_EQ(manager.Data()->points, 100 + saves) << isUnreadable << saves;
            EXPECT_EQ(app.TakeErrors(), "");
            ASSERT_TRUE(manager.SaveData());
            EXPECT_EQ(Launch().Data()->points, 100 + saves);
            EXPECT_EQ(Base64::Decode(Preferences::GetString("Score.backup")), Files::Read(file));
        }
    }
    EXPECT_EQ(SetAside(), 0);
}

// A flip that still reads as a record is found by the digest that the text holds, whatever the store keeps; a flip that
// leaves the text as it was is no loss.
TEST_F(Save, TheRecordsOwnDigestFindsDamageThatStillReads) {
    for (const bool hasDigests : {true, false}) {
        Store(7);
        const std::string text = Deflate::Decompress(Files::Read(file), 1000);
        std::string flipped = text;
        flipped[flipped.find("\"Points\": 7") + 10] ^= 1;
        Files::Write(file, Deflate::Compress(flipped));
        if (!hasDigests) Preferences::Remove("Score.digest"), Preferences::Flush();
        EXPECT_EQ(Launch().Data()->points, 7);
        EXPECT_THAT(app.TakeErrors(), HasSubstr("Score.data is damaged: it does not match the digest that it holds"));
    }
    EXPECT_EQ(SetAside(), 2);
}

// Such as a copy of the file from another machine, older than what the store holds: it is kept, and the later loads.
TEST_F(Save, AnOlderSaveThatTheStoreDoesNotKnowIsSetAside) {
    Store(5);
    const std::string older = Files::Read(file);
    Store(6);
    Store(7);
    Store(8);
    Files::Write(file, older);
    EXPECT_EQ(Launch().Data()->points, 8);
    EXPECT_THAT(app.TakeErrors(), HasSubstr("holds a save that the preference store does not know"));
    ASSERT_EQ(SetAside(), 1);
    EXPECT_EQ(Files::Read(std::filesystem::directory_iterator(app.DataFolder() / "set-aside")->path()), older);
}

// As when "set-aside" is a file, or neither it nor the data folder can be written.
TEST_F(Save, ACopyThatCannotBeSetAsideStopsNoSaveOfAnIntactRecord) {
    Store(7);
    const auto noSetAside = [](Files::WriteStep, const std::filesystem::path& path) {
        return path.string().find("set-aside") != std::string::npos;
    };
    Files::Write(file, "\xff damaged");
    ScoreManager& manager = Launch(noSetAside);
    EXPECT_EQ(manager.Data()->points, 7);
    manager.Data()->points = 8;
    EXPECT_TRUE(manager.SaveData());
    EXPECT_THAT(app.TakeErrors(),
                testing::AllOf(HasSubstr("Score.data; the next save replaces it"), Not(HasSubstr("is not saved"))));
    EXPECT_EQ(Launch().Data()->points, 8);

    // With nothing intact to save instead, what cannot be set aside is not written over.
    Preferences::Remove("Score.backup");
    Preferences::Flush();
    Files::Write(file, "\xff damaged");
    EXPECT_FALSE(Launch(noSetAside).SaveData());
    EXPECT_THAT(app.TakeErrors(), HasSubstr("Score is not saved, so that it does not replace " + file.string() +
                                            " that could not be set aside"));
    EXPECT_EQ(Files::Read(file), "\xff damaged");
    EXPECT_EQ(SetAside(), 0);
}

// Such as a file that a permission or a faulty disk keeps from being read.
TEST_F(Save, WhatCannotBeReadIsNotWrittenOver) {
    std::filesystem::create_directories(file);
    ScoreManager& manager = Launch();
    EXPECT_THAT(app.TakeErrors(), HasSubstr("Cannot read"));
    EXPECT_FALSE(manager.SaveData());
    EXPECT_THAT(app.TakeErrors(), HasSubstr("is not saved"));
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_EQ(SetAside(), 0);

    // With a backup to load, the file is written again.
    std::filesystem::remove(file);
    Store(7);
    std::filesystem::remove(file);
    std::filesystem::create_directories(file);
    EXPECT_EQ(Launch().Data()->points, 7);
    app.TakeErrors();
}

TEST_F(Save, WithAPreferenceStoreThatCannotBeReadTheFileAloneHoldsTheSaves) {
    std::filesystem::create_directories(app.DataFolder() / "preferences.json");
    Store(7);
    EXPECT_EQ(Launch().Data()->points, 7);
    EXPECT_TRUE(std::filesystem::is_directory(app.DataFolder() / "preferences.json"));
    EXPECT_THAT(app.TakeErrors(), HasSubstr("cannot be read"));
}

TEST_F(Save, WhatWouldNotLoadBackIsNotSaved) {
    Store(7);
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {std::vector<std::string>(1, std::string(17 << 20, 'x')), "more than the 16777216 bytes that a load takes"},
        {std::vector<std::string>(Reader::recordItems + 1, "x"), "would not read back whole"},
    };
    for (const auto& [marks, error] : cases) {
        ScoreManager& manager = Launch();
        manager.Data()->points = 8;
        manager.Data()->marks = marks;
        EXPECT_FALSE(manager.SaveData());
        EXPECT_EQ(Launch().Data()->points, 7);
        EXPECT_THAT(app.TakeErrors(), testing::AllOf(HasSubstr(error), testing::Not(HasSubstr("damaged"))));
    }
}

// 40,000 empty entries take a few bytes each, and would take hundreds written back whole.
TEST_F(Save, ALoadedRecordIsBoundedAndWhatItLeavesOutIsKept) {
    std::string marks = "[\"\"";
    for (int i = 1; i < 40'000; ++i) marks += ",\"\"";
    const std::string bytes = Deflate::Compress(R"({"IsInitialized": true, "Points": 5, "Marks": )" + marks + "]}");
    Files::Write(file, bytes);
    ScoreManager& manager = Launch();
    EXPECT_EQ(manager.Data()->points, 5);
    EXPECT_EQ(manager.Data()->marks.size(), Reader::recordItems);
    EXPECT_TRUE(app.Logged("more than 16384 items, 23616 left out here; 23616 left out in all"));
    EXPECT_TRUE(manager.SaveData());
    ASSERT_EQ(SetAside(), 1);
    EXPECT_EQ(Files::Read(std::filesystem::directory_iterator(app.DataFolder() / "set-aside")->path()), bytes);
}

TEST_F(Save, OnlyANewerApplicationStampsTheRecord) {
    app.options.host.version = "1.0.9";
    Store(7);
    for (const auto& [application, stamp] : {std::pair{"1.0.10", "1.0.10"}, {"1.0.8", "1.0.9"}, {"beta", "1.0.9"}}) {
        app.options.host.version = application;
        EXPECT_EQ(Launch().Data()->Version(), stamp);
    }
}

TEST_F(Save, TheAwaitableAndPlainFormsRoundTrip) {
    ScoreManager& manager = Launch();
    manager.Data()->points = 3;
    Task<bool> saving = manager.TSaveData();
    EXPECT_FALSE(manager.LoadData());
    app.Frames();
    EXPECT_TRUE(saving.Result());
    manager.ClearData();
    Task<bool> loading = manager.TLoadData();
    app.Frames();
    EXPECT_TRUE(loading.Result());

    EXPECT_TRUE(DataUtilities::SaveData_Raw("Plain", manager.Data().Get()).IsCompleted());
    EXPECT_THAT(Files::Read(app.DataFolder() / "Plain.raw.data"), HasSubstr("\"Points\": 3"));
    EXPECT_EQ(DataUtilities::LoadData_Raw<Score>("Plain").Data()->points, 3);
    EXPECT_EQ(DataUtilities::SaveData<Score>("Plain", nullptr).Error(), "data == null");
}

}  // namespace
}  // namespace MySystem
