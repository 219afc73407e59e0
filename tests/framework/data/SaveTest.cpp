#include "engine/data/Deflate.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "framework/data/ADataManager.h"
#include "support/TestApp.h"

namespace MySystem {
namespace {

using testing::HasSubstr;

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
    ScoreManager& Launch() {
        app.Relaunch();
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
    EXPECT_EQ(Deflate::Decompress(Files::Read(file), 1000),
              "{\n  \"IsInitialized\": true,\n  \"Version\": \"1.0.0\",\n  \"Points\": 7,\n  \"Marks\": []\n}");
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

// As the game saved them before it kept digests.
TEST_F(Save, WithoutADigestACopyThatReadsWholeWins) {
    Store(7);
    const std::string sound = Files::Read(file);
    Preferences::Remove("Score.digest");
    app.TakeErrors();
    EXPECT_EQ(Launch().Data()->points, 7);
    EXPECT_EQ(app.TakeErrors(), "");

    // A flipped bit in a name: the read would lose the points.
    Files::Write(file, Deflate::Compress(R"({"IsInitialized": true, "Poynts": 9})"));
    EXPECT_EQ(Launch().Data()->points, 7);
    EXPECT_THAT(app.TakeErrors(), HasSubstr("Score.data is damaged"));

    // The file may be newer than its backup, when the game ended between the two.
    Files::Write(file, Deflate::Compress(R"({"IsInitialized": true, "Points": 8})"));
    EXPECT_EQ(Launch().Data()->points, 8);
    EXPECT_EQ(SetAside(), 1);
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
