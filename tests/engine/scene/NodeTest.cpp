/*
 * Checks how nodes and components are made from content, copied, posed and found again. The small
 * component classes describe their members to the engine, and that description decides what
 * content may set, what a copy takes along and what a binding can call. The search tests guard
 * results that are remembered: one asks about classes in an awkward order, even during a teardown,
 * and the last compares the searches with a fresh walk of the scenes after one change upon
 * another.
 */
#include "engine/scene/Binding.h"
#include "support/SceneTest.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Cross is 7 though it is second in the list of names, so a name must lead to its value and not to
// its position, which would give 1.
enum class Mood { Calm, Cross = 7 };
ENUM_NAMES(Mood, Calm, Cross)

struct Perch {
    static void Describe(Type<Perch>& type) { type.Field("node", &Perch::node); }
    Ref<Node> node;
};

class Animal : public Component {
public:
    static void Describe(Type<Animal>& type) {
        type.Field("mood", &Animal::mood);
        // State is the component's own running value: content may not set it, and a copy starts
        // without it. The tests rely on both.
        type.State("meals", &Animal::meals);
        type.Operation("Feed", &Animal::Feed);
    }
    void Feed(int count) { meals += count; }

    Mood mood = Mood::Calm;
    int meals = 0;
};
REGISTER_COMPONENT(Animal);

class Bird final : public Animal {
public:
    static void Describe(Type<Bird>& type) {
        // Brings in what Animal describes, which is how content can set a Bird's mood and its
        // onWake can call Feed.
        type.Extends<Animal>();
        type.Required("perches", &Bird::perches);
        type.Field("onWake", &Bird::onWake);
    }

    std::vector<Perch> perches;
    Binding onWake;
};
REGISTER_COMPONENT(Bird);

/// Looks over its node as it is torn down, when it is a shell and no longer a snail.
class Shell : public Component {
public:
    ~Shell() override {
        // An empty std::function throws when called, and a throw out of a destructor ends the
        // program, hence the check. GetNode must still work this late.
        if (onTearDown) onTearDown(GetNode());
    }

    std::function<void(Node&)> onTearDown;
};
REGISTER_COMPONENT(Shell);

class Snail final : public Shell {};
REGISTER_COMPONENT(Snail);

using NodeTest = SceneTest;

TEST_F(NodeTest, ACopyKeepsInnerReferencesInsideAndOuterOnesOutside) {
    const Ref<Node> tree = Spawn(R"(
        children:
          Branch: {}
          Nest:
            Bird: {mood: Cross, perches: [{node: Twig}, {node: Branch}], onWake: {call: Feed, with: 2}}
            children: {Twig: {}})");
    const Ref<Bird> original = tree->GetComponentInChildren<Bird>();
    // Makes the original's count differ from a fresh one, so a copy that took it along would show.
    original->Feed(5);

    const Ref<Bird> copy = Instantiate(original, tree);
    // The copied binding must feed the copy: 0 + 2 gives 2. Had the copy kept the original's meals
    // it would be 7, and had the binding still pointed at the original, that one would have 7
    // instead of 5.
    copy->onWake.Invoke();
    EXPECT_EQ(copy->mood, Mood::Cross);
    EXPECT_EQ(copy->meals, 2);
    EXPECT_EQ(original->meals, 5);
    EXPECT_EQ(copy->perches[0].node, copy->GetNode().FindChild("Twig"));
    EXPECT_EQ(copy->perches[1].node, tree->FindChild("Branch"));
}

TEST_F(NodeTest, MistakesInContentAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"Fish: {}", ":1: there is no component Fish"},
        {"Bird: {}", ":1: Bird needs perches"},
        {"Bird:\n perches: []\n meals: 3", ":3: Bird has no field meals"},
        {"Bird:\n perches: [{node: Moon}]", ":2: there is no node \"Moon\""},
        {"Bird:\n perches: []\n mood: Sad", ":3: Sad is not a Mood"},
        {"Bird:\n perches: []\n onWake: Sing", ":3: nothing on this node or above it has the operation Sing"},
        {"position: up", ":1: expected [x, y, z]"},
    };
    for (const auto& [yaml, message] : cases) {
        Spawn(yaml);
        EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr(message)));
    }
}

TEST_F(NodeTest, WorldPoseSurvivesAMirroredParent) {
    const Ref<Node> mirror = Spawn("{position: [10, 0], rotation: 30, scale: [-2, 2, 2]}");
    const Ref<Node> node = Spawn("{position: [1, 2, 3], rotation: 70}");
    const Vec3 tip = node->PointToWorld({1, 1, 0});

    // The parent's scale of -2 on one axis mirrors, and no rotation undoes that, so the node's
    // local scale has to carry a mirroring of its own. The three factors are equal in size, so no
    // shear arises that a position, rotation and scale could not express.
    node->SetParent(mirror);
    EXPECT_LT(Distance(node->PointToWorld({1, 1, 0}), tip), 1e-4f);
    EXPECT_NEAR(node->EulerAngles().z, 70, 1e-3f);
    EXPECT_LT(Distance(node->PointToLocal(tip), Vec3(1, 1, 0)), 1e-4f);

    // The move is in world space, so the mirror's own rotation and scale must not bend or double
    // it: the node goes from y 2 to y 7.
    mirror->Translate({0, 5, 0}, Space::World);
    EXPECT_LT(Distance(node->Position(), Vec3(1, 7, 3)), 1e-4f);
}

// A node made from a template may be named after it, "UI/UIMain", and a path that Path() gave must find it again.
TEST_F(NodeTest, APathFindsItsNodeAlsoThroughANameWithASlash) {
    const Ref<Node> root = Node::Create("UIRoot");
    const Ref<Node> screen = Node::Create("UI/UIMain");
    screen->SetParent(root);
    const Ref<Node> button = Node::Create("Open");
    button->SetParent(screen);
    ASSERT_EQ(button->Path(), "UIRoot/UI/UIMain/Open");

    // An ending must begin where a name begins or just after a slash, even a slash inside a name:
    // "UIMain/Open" fits and "IMain/Open" does not. A leading slash ties it to the root, so
    // "/UIMain/Open" fails. Levels cannot be skipped, as "UIRoot/Open" shows, and an ending
    // without a name finds nothing.
    const std::pair<const char*, bool> endings[]{
        {"UIRoot/UI/UIMain/Open", true},
        {"/UIRoot/UI/UIMain/Open", true},
        {"UI/UIMain/Open", true},
        {"UIMain/Open", true},
        {"Open", true},
        {"/UIMain/Open", false},
        {"IMain/Open", false},
        {"UIRoot/Open", false},
        {"X/UIRoot/UI/UIMain/Open", false},
        {"", false},
        {"/", false},
        {"pen", false},
    };
    for (const auto& [ending, found] : endings) EXPECT_EQ(button->PathEndsWith(ending), found) << ending;
    EXPECT_EQ(Scenes::FindNode(button->Path()), button);
    // And a search for all of them at once finds it by each that it ends with, and nothing by the others.
    std::vector<std::string_view> paths;
    for (const auto& [ending, found] : endings) paths.emplace_back(ending);
    const std::vector<Ref<Node>> nodes = Scenes::FindNodes(paths);
    for (size_t path = 0; path < paths.size(); ++path)
        EXPECT_EQ(nodes[path], endings[path].second ? button : nullptr) << paths[path];
}

// A component's class keeps whether its components are what a search looks for, so that must be learnt from whole ones.
TEST_F(NodeTest, AComponentIsFoundAsWhatItIsWhateverWasAskedOfItsClassBefore) {
    const Ref<Node> bird = Spawn("{name: Bird, Bird: {perches: []}}");
    const Ref<Node> animal = Spawn("{name: Animal, Animal: {}}");
    // Asked first, so that a "no" is learnt for Animal before a Bird is looked at. That answer
    // must hold for Animal alone and not for the classes derived from it.
    EXPECT_FALSE(animal->GetComponent<Bird>());
    EXPECT_TRUE(bird->GetComponent<Bird>());
    EXPECT_TRUE(bird->GetComponent<Animal>());
    EXPECT_TRUE(animal->GetComponent<Animal>());
    EXPECT_FALSE(bird->GetComponent<Shell>());
    EXPECT_EQ(bird->GetComponents<Component>().size(), 1);

    // Torn down, a snail is first a snail and then only a shell, and the first search for snails comes then.
    std::vector<bool> seen;
    const Ref<Node> first = Spawn("{name: First, Snail: {}}");
    // Found as a Shell on purpose: asking for a Snail here would settle the answer while the
    // component is whole, and the search inside the destructor would no longer be the first.
    first->GetComponent<Shell>()->onTearDown = [&](Node& node) { seen.push_back(bool(node.GetComponent<Snail>())); };
    DestroyNow(first);
    RunFrames();
    EXPECT_THAT(seen, ElementsAre(false));
    // The "no" given during the teardown must not have been kept for the class, or this whole
    // snail would be missed.
    const Ref<Node> second = Spawn("{name: Second, Snail: {}}");
    EXPECT_TRUE(second->GetComponent<Snail>());
    EXPECT_EQ(second->GetComponentsInChildren<Snail>().size(), 1);
}

// Searches keep what they found until the scenes change shape, so each kind of change must show in what they find.
TEST_F(NodeTest, SearchesOfTheScenesSeeEveryChangeToTheirShape) {
    const Ref<Node> den = Spawn("{name: Den, Animal: {}, children: {Cub: {Animal: {}}, Twig: {}}}");
    const Ref<Node> nest = Spawn("{name: Nest, Animal: {}, children: {Egg: {Bird: {perches: []}}}}");
    // What the searches find, and what walking every scene afresh finds.
    const auto found = [](bool walked) {
        std::string text;
        const auto add = [&](const auto& components) {
            for (const auto& component : components) text += component->GetNode().Path() + " ";
            // The bar closes a list, so a component that passes from one list to the next changes
            // the text even when the paths stay in the same order.
            text += "| ";
        };
        for (const Search search : {Search::ActiveOnly, Search::IncludeInactive}) {
            std::vector<Ref<Animal>> animals, alongBirds;
            std::vector<Ref<Bird>> birds;
            if (walked) {
                for (const Ref<Scene>& scene : Scenes::All()) {
                    std::ranges::copy(scene->Holder().GetComponentsInChildren<Animal>(search),
                                      std::back_inserter(animals));
                    std::ranges::copy(scene->Holder().GetComponentsInChildren<Bird>(search), std::back_inserter(birds));
                }
                // A search for two classes at once must give the same animals as a search for
                // Animal alone. A Bird is an Animal, so it stands in both lists.
                alongBirds = animals;
            } else {
                animals = Scenes::FindComponents<Animal>(search);
                // Both lists come from a single call, so this tests the joint search apart from
                // the one above.
                std::tie(alongBirds, birds) = Scenes::FindComponents<Animal, Bird>(search);
            }
            add(animals);
            add(alongBirds);
            add(birds);
        }
        Node& current = Scenes::Current().Holder();
        // The kept result is dereferenced and copied, so the text is built from a list of its own.
        const std::vector<Ref<Animal>> below =
            walked ? current.GetComponentsInChildren<Animal>() : *current.GetKeptComponentsInChildren<Animal>();
        for (const Ref<Animal>& animal : below) text += animal->GetNode().Path() + " ";
        text += "| ";
        // Found all at once, and then one by one.
        static constexpr std::string_view kPaths[]{"Den/Cub", "Fox", "Lair"};
        const std::vector<Ref<Node>> atOnce = walked ? std::vector<Ref<Node>>() : Scenes::FindNodes(kPaths);
        // Three paths give six rounds: 0 to 2 read the joint result, 3 to 5 search singly, so
        // round 4 looks for "Fox" again. A walk leaves atOnce empty and must not index it.
        for (size_t index = 0; index < 2 * std::size(kPaths); ++index) {
            const std::string_view path = kPaths[index % std::size(kPaths)];
            Ref<Node> node;
            if (walked) {
                // The assignment happens only on a match, and the reference it sets then serves as
                // the visitor's true result.
                Scenes::Visit(Search::ActiveOnly, [&](Node& at) { return at.PathEndsWith(path) && (node = at); });
            } else {
                node = index < std::size(kPaths) ? atOnce[index] : Scenes::FindNode(path);
            }
            text += node ? node->Path() + " " : "- ";
        }
        return text;
    };

    // The changes run in this order on the same two trees and build on each other. Twig gets its
    // Animal first, so that moving it later shows among the components; Cub is switched off before
    // it is switched on; and the nest goes last, since earlier entries use it.
    const std::pair<const char*, std::function<void()>> changes[]{
        {"a component added", [&] { den->FindChild("Twig")->AddComponent<Animal>(); }},
        {"a component destroyed", [&] { DestroyNow(nest->GetComponent<Animal>()); }},
        {"a node made", [&] { Node::Create("Fox", nest); }},
        {"a copy made", [&] { Instantiate(den->FindChild("Cub"), nest); }},
        {"a node switched off", [&] { den->FindChild("Cub")->SetActive(false); }},
        {"a node switched on", [&] { den->FindChild("Cub")->SetActive(true); }},
        {"the siblings reordered", [&] { nest->SetSiblingIndex(0); }},
        {"a node moved", [&] { den->FindChild("Twig")->SetParent(nest); }},
        {"a node kept across scenes", [&] { nest->KeepAcrossScenes(); }},
        {"a node renamed", [&] { den->SetName("Lair"); }},
        {"a node destroyed", [&] { DestroyNow(nest); }},
    };
    for (const auto& [change, make] : changes) {
        // This search also lets the engine keep its results. Without it nothing stale could be
        // left for the comparison after the change to catch.
        const std::string before = found(false);
        make();
        // Guards the test itself: a change that a fresh walk cannot see would prove nothing about
        // the searches.
        EXPECT_NE(found(true), before) << change << " changes nothing to look for";
        EXPECT_EQ(found(false), found(true)) << change;
    }
}

}  // namespace
}  // namespace torvane
