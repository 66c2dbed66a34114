/*
 * Bakes small YAML projects and checks the results, the count of files baked again and the wording
 * of errors. The tests write their sources with Author, run BakeAll, and read the outcome from the
 * baked files or the errors.
 */
#include "bake/ContentCheck.h"
#include "engine/scene/Resources.h"
#include "support/BakeFixture.h"

namespace torvane {
namespace {

using testing::HasSubstr;

using BakeTest = BakeFixture;

TEST_F(BakeTest, ATemplateIsUsedWithParametersAndOverrides) {
    Author("templates/Sign.yaml", R"(
        params: {words: Hello, size: 1}
        Post: {height: $size, wood: oak}
        children:
          Board: {children: {Text: {Label: {text: "${words}!"}}}}
          Nail: {})");
    Author("scenes/Zone/Camp.yaml", R"(
        children:
          Sign:
            use: Sign
            with: {words: Stop}
            Post: {wood: pine}
            children: {Board/Text: {active: false}, Nail: ~})");

    EXPECT_THAT(BakeAll().errors, testing::IsEmpty());
    // The scene's Zone folder is not part of the baked path. Of the template, size keeps its
    // default, so height is 1; words becomes Stop, giving "Stop!"; pine replaces oak; and the ~
    // takes Nail out.
    EXPECT_EQ(Baked("scenes/Camp.bin"),
              R"({"children":{"Sign":{"Post":{"height":1,"wood":"pine"},"children":{"Board":{"children":)"
              R"({"Text":{"Label":{"text":"Stop!"},"active":false}}}}}}})");
}

TEST_F(BakeTest, OnlyWhatAChangeTouchesIsBakedAgain) {
    Author("templates/A.yaml", "tag: old");
    Author("templates/B.yaml", "use: A");
    Author("templates/C.yaml", "tag: other");
    EXPECT_EQ(BakeAll().baked, 3);
    EXPECT_EQ(BakeAll().baked, 0);

    Author("templates/A.yaml", "tag: new");
    std::filesystem::remove(m_Project.Path() / "content/templates/C.yaml");
    // A changed, and B has to follow although its own text did not, since it uses A. C has lost
    // its source and reads as null.
    EXPECT_EQ(BakeAll().baked, 2);
    EXPECT_EQ(Baked("templates/B.bin"), R"({"tag":"new"})");
    EXPECT_EQ(Baked("templates/C.bin"), "null");
}

TEST_F(BakeTest, ATermNeedsEveryLanguageAndOneDefinition) {
    const std::pair<const char*, const char*> cases[] = {
        {"Play: {en: Play}", "A.yaml:1: \"Play\" is missing in zh-CN"},
        {"Play: {en: Play, fr: Jouer}", "there is no language \"fr\""},
        {"Coins: {en: {one: coin}, zh-CN: 金币}", "include \"other\""},
    };
    for (const auto& [yaml, message] : cases) {
        Author("terms/A.yaml", yaml);
        // ElementsAre allows one error and no more: the second case lacks zh-CN too, but only the
        // unknown language is to be reported.
        EXPECT_THAT(BakeAll().errors, testing::ElementsAre(HasSubstr(message)));
    }

    for (const char* file : {"terms/A.yaml", "terms/B.yaml"}) Author(file, "Play: {en: Play, zh-CN: 开始}");
    BakeAll();
    Resources::AddFolder(m_Project.Path() / "data");
    EXPECT_THAT(CheckContent(),
                testing::ElementsAre(HasSubstr("B.yaml:1: \"Play\" is already defined at content/terms/A.yaml:1")));
    // The folders are shared by the whole process, so without this later tests could read this
    // project's data.
    Resources::RemoveAllFolders();
}

TEST_F(BakeTest, MistakesNameTheirFileAndLineUntilTheyAreMended) {
    const std::pair<const char*, const char*> cases[] = {
        {"tag: a\nuse: Missing", "A.yaml:2: there is no templates/Missing.yaml"},
        {"tag: a\nuse: A", "A.yaml:2: A uses itself"},
        {"tag: a\ntag: b", "A.yaml:2: tag is written twice"},
        {"children:\n  No/Such: {}", "A.yaml:2: there is no child No"},
        {"tag: $name", "A.yaml:1: there is no parameter $name"},
        {"tag: [", "A.yaml:1"},
    };
    for (const auto& [yaml, message] : cases) {
        Author("templates/A.yaml", yaml);
        // The errors of this first bake are dropped on purpose: the next one finds the file
        // unchanged and must still report it, not pass it as up to date.
        BakeAll();
        EXPECT_THAT(BakeAll().errors, testing::ElementsAre(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace torvane
