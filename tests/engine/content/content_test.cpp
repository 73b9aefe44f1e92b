/*
 * Loads content from YAML held in memory and checks what becomes of it: fields, references,
 * variations of templates, identifiers and error messages. The types at the top have fields of
 * many kinds, so that one template covers the loader's conversions. Most tests share one set of
 * files and compare a template with its copy, or add one bad file and expect the app's constructor
 * to throw. Registration comes first, because files can only name types that the registry knows.
 */
#include "engine/content/event_list.h"
#include "engine/scene/layer.h"
#include "support/test_app.h"

namespace engine {
namespace {

using test::TestApp;

// The gap before 5 tells a conversion by name from one by position.
enum class Mood { Calm, Angry = 5 };
ENGINE_ENUM(Mood, Calm, Angry)

struct Paint : Asset {
    Color color;
    float gloss = 0;
    ENGINE_FIELDS(Paint, color, gloss)
};

struct Reward : Record {
    int amount = 0;
    ENGINE_FIELDS(Reward, amount)
};

// Stands in a list of Reward, picked by its type name in the file. A copy has to keep the derived
// type, and the box with it.
struct Gift final : Reward {
    Handle<Node> box;
    ENGINE_FIELDS(Gift, box)
};

// Not a component itself. A handle to it has to find whichever component of the named object
// implements it.
struct IGlowing {
    virtual ~IGlowing() = default;
};

struct Lamp final : Component, IGlowing {
    void SetPower(float value) { power = value; }

    float power = 1;
    Handle<Paint> paint;
    ENGINE_FIELDS(Lamp, power, paint)
};

// Declares a field in a template base class, so that a file can set speed on Beacon as though it
// were Beacon's own.
template <class T>
class Turning : public Component {
public:
    float speed = 1;
    ENGINE_FIELDS(Turning, speed)
};

struct Beacon final : Turning<Beacon> {
    enum class Size { Small, Large };
    ENGINE_NESTED_ENUM(Size, Small, Large)

    Size size = Size::Small;
    Handle<IGlowing> lamp;
    Handle<Beacon> spare;
    std::vector<std::shared_ptr<Reward>> rewards;
    OrderedMap<Mood, Curve> curves;
    AnyEnum signal;
    LayerMask mask;
    EventList onLit;
    ENGINE_FIELDS(Beacon, size, lamp, spare, rewards, curves, signal, mask, onLit)
};

// SetPower is registered by name, since an event list in a file can call only what a type offers.
// Mood is added by itself because AnyEnum has to find the enum from the text "Mood.Angry".
void Register(TypeRegistry& types) {
    test::TypesOf<Paint, Reward, Gift, Beacon>(types);
    types.Add<Lamp>().Method("SetPower", &Lamp::SetPower);
    types.AddEnum<Mood>();
}

// Fast varies Beacon and reaches into its child through "with". Dull takes its colour from Red and
// replaces the gloss alone. In Coast, A overrides the spare that B inherits, which gives one
// reference within the scene and one to a template.
const std::map<std::string, std::string> kFiles = {
    {"project.yaml", "layers: [Ground, Water]"},
    {"paints.yaml", "{asset: Paint, entries: {Red: {color: '#f00', gloss: 1}, Dull: {base: /paints/Red, gloss: 0}}}"},
    {"Beacon.yaml", R"(
components:
  - Beacon:
      speed: 45
      size: Large
      lamp: Lamp
      spare: /Beacon
      rewards: [{amount: 1}, {type: Gift, amount: 2, box: .}]
      curves: {Angry: {linear: [[0, 0], [2, 4]]}}
      signal: Mood.Angry
      mask: [Water]
      onLit: [{target: Lamp, call: Lamp.SetPower, argument: 7}, {target: Lamp, call: SetActive, argument: false}]
children: [{name: Lamp, position: [0, 2, 0], components: [Lamp: {paint: {base: /paints/Dull}}]}]
)"},
    {"Fast.yaml", "{base: /Beacon, components: [Beacon: {speed: 90}], with: {Lamp: {components: [Lamp: {power: 3}]}}}"},
    {"Coast.yaml",
     "{scene: Coast, objects: [{base: /Beacon, name: A, components: [Beacon: {spare: B}]}, {base: /Fast, name: B}]}"},
};

TEST(Content, ACopyHasEveryFieldAndItsOwnRecordsAndInnerReferences) {
    TestApp app({{Register}, kFiles});
    const Beacon& original = *Content::Find<Node>("Beacon")->GetComponent<Beacon>();
    Beacon& copy = *Instantiate(original);
    Lamp& lamp = app.Get<Lamp>("Lamp");

    EXPECT_EQ(copy.speed, 45);
    EXPECT_EQ(copy.size, Beacon::Size::Large);
    // The line from (0, 0) to (2, 4) has a slope of 2, so 0.5 gives 1.
    EXPECT_EQ(copy.curves[Mood::Angry].Evaluate(0.5F), 1);
    EXPECT_EQ(copy.signal, AnyEnum(Mood::Angry));
    // Water is the second layer in the project file and has the number 2.
    EXPECT_EQ(copy.mask, LayerMask::Of(2));
    EXPECT_EQ(copy.lamp.Get(), &lamp);
    // Records are copied in depth: sharing them would let one copy change the rewards of all. The
    // box, written as a dot, points at the copy's own node and not at the template's.
    EXPECT_NE(copy.rewards[0], original.rewards[0]);
    EXPECT_EQ(dynamic_cast<Gift&>(*copy.rewards[1]).box.Get(), &copy.GetNode());
    // Assets, unlike records, are shared between a template and its copies.
    EXPECT_EQ(lamp.paint, original.lamp.As<Lamp>()->paint);
    EXPECT_EQ(lamp.paint->color, (Color{1, 0, 0}));
    EXPECT_EQ(lamp.paint->gloss, 0);

    // The list sets the power to 7 and then switches the lamp off. Both must reach the copy's lamp
    // and leave the template's power at 1.
    copy.onLit();
    EXPECT_EQ(lamp.power, 7);
    EXPECT_FALSE(lamp.GetNode().IsActive());
    EXPECT_EQ(original.lamp.As<Lamp>()->power, 1);
}

TEST(Content, ABaseUnderWithFillsASlot) {
    TestApp app(
        {{Register},
         {{"Post.yaml",
           "children: [{name: Slot, position: [0, 2, 0], components: [Beacon: {lamp: Bulb}],"
           " children: [{name: Bulb, components: [Lamp: {power: 1}]}]}]"},
          {"Bright.yaml", "{scale: 3, components: [Lamp], children: [{name: Bulb, components: [Lamp: {power: 9}]}]}"},
          {"BrightPost.yaml", "{base: /Post, with: {Slot: {base: /Bright}}}"}}});
    app.Spawn("BrightPost");
    const Node& slot = app.Find("Slot");

    // The slot keeps the position that Post gave it and takes its scale from Bright.
    EXPECT_EQ(slot.LocalPosition().y, 2);
    EXPECT_EQ(slot.LocalScale().y, 3);
    // Both templates have a child named Bulb. They merge into one, and the Beacon's reference to
    // it holds, now with a power of 9.
    EXPECT_EQ(slot.Children().size(), 1U);
    EXPECT_TRUE(slot.GetComponent<Lamp>());
    EXPECT_EQ(slot.GetComponent<Beacon>()->lamp.As<Lamp>()->power, 9);
}

TEST(Content, NestedVariationsKeepTheirReferencesToThemselves) {
    TestApp app({{Register}, kFiles});
    app.LoadScene("Coast");
    Beacon& a = app.Get<Beacon>("A");
    Beacon& b = app.Get<Beacon>("B");

    EXPECT_EQ(b.speed, 90);
    EXPECT_EQ(b.size, Beacon::Size::Large);
    EXPECT_EQ(a.lamp.As<Lamp>()->power, 1);
    EXPECT_EQ(b.lamp.As<Lamp>()->power, 3);
    EXPECT_EQ(a.lamp.As<Lamp>()->paint, b.lamp.As<Lamp>()->paint);
    EXPECT_EQ(a.spare.Get(), &b);
    // B inherited this reference from the template, and it still leads to the template rather than
    // to an object of the scene.
    EXPECT_TRUE(b.spare->GetNode().IsTemplate());
}

TEST(Content, ATemplatesIdDependsOnlyOnItsPath) {
    TestApp app({{Register}, kFiles});
    const Node& original = *Content::Find<Node>("Beacon");
    EXPECT_EQ(original.InstanceId(), 1297614393) << "save files hold this number";
    EXPECT_GT(original.Components()[0]->InstanceId(), 0);
    // The component in Fast comes from Beacon but needs an identifier of its own. Templates have
    // positive numbers and spawned objects negative ones, so the two cannot collide.
    EXPECT_NE(original.Components()[0]->InstanceId(), Content::Find<Node>("Fast")->Components()[0]->InstanceId());
    EXPECT_LT(app.Spawn("Beacon").InstanceId(), 0);
}

TEST(Content, AFaultIsReportedWithItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"components: [Lighthouse]", "unknown component type \"Lighthouse\""},
        {"components: [Lamp: {watts: 3}]", "Lamp has no field \"watts\" (it has: power, paint)"},
        {"components: [Lamp: {power: much}]", "\"much\" is not a number"},
        {"components: [Beacon: {size: Huge}]", "\"Huge\" is none of: Small, Large"},
        {"components: [Beacon: {lamp: Nowhere}]", "no object \"Nowhere\""},
        {"components: [Beacon: {lamp: .}]", "\"Bad\" has no IGlowing"},
        {"components: [Lamp: {paint: /paints/Green}]", "there is no template or asset \"paints/Green\""},
        {"components: [Beacon: {onLit: [{target: ., call: Beacon.Fly}]}]", "\"Bad\" offers no Beacon.Fly"},
        {"children: [{base: /Bad}]", "\"Bad\" contains itself"},
        {"layer: Sky", "unknown layer \"Sky\""},
        {"position: [1, 2]", "expected 3 numbers"},
        {"name: Twice", "\"name\" is given twice"},
        {"--- {name: Other}", "a file holds one document"},
        {"tag: ]", ""},
    };
    for (const auto& [line, message] : cases) {
        auto files = kFiles;
        // The name takes the first line, which puts each fault on the second, as the expected
        // prefix says.
        files["Bad.yaml"] = std::string("name: Bad\n") + line;
        // The last case has no message of its own, so for it the check covers only the file and
        // line.
        EXPECT_THAT(
            [&] {
                TestApp app({{Register}, files});
            },
            testing::ThrowsMessage<ContentError>(testing::StartsWith(std::string("Bad.yaml:2: ") + message)));
    }
}

TEST(Content, ALayerNamedWithoutTheProjectFileIsReportedAsItsAbsence) {
    EXPECT_THAT(
        [] {
            TestApp app({.types = {Register}, .files = {{"Stone.yaml", "layer: Water"}}});
        },
        testing::ThrowsMessage<ContentError>(testing::StrEq(
            "Stone.yaml:1: unknown layer \"Water\": the content folder has no project.yaml, which names the layers")));
}

TEST(Content, AMapOfManyEntriesIsCheckedInLinearTime) {
    constexpr int kEntries = 200'000;
    std::string text = "{asset: Paint, entries: {\n";
    for (int i = 0; i < kEntries; ++i) text += fmt::format("P{}: {{gloss: 1}},\n", i);
    const std::string twice = text + "P0: {}}}";
    text += "}}";

    // Comparing each key with all before it took minutes here.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Data::ParseYaml(text, "Paints.yaml").Find("entries")->Entries().size(), kEntries);
    EXPECT_THAT([&] { Data::ParseYaml(twice, "Paints.yaml"); },
                testing::ThrowsMessage<ContentError>(
                    testing::StrEq(fmt::format("Paints.yaml:{}: \"P0\" is given twice", kEntries + 2))));
    // The limit covers both parses and is loose enough for a slow machine, while a quadratic check
    // would still exceed it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

TEST(Content, ALongChainOfBasesOrDeepNestingIsRefused) {
    std::string nested = "{name: Leaf}";
    for (int i = 0; i < 400; ++i) nested = "{children: [" + nested + "]}";
    auto deep = kFiles;
    deep["Deep.yaml"] = nested;
    auto chain = kFiles;
    // Each file is based on the one before it, down to L000. Three digits keep the order of the
    // names equal to that of the numbers, which the comparison below needs.
    for (int i = 1; i <= 100; ++i) chain[fmt::format("L{:03}.yaml", i)] = fmt::format("base: /L{:03}", i - 1);
    chain["L000.yaml"] = "name: Root";
    auto fine = chain;
    // "L064.yaml" is longer than "L064" and so compares as greater: it goes too. L000 to L063
    // remain, a chain of exactly 64 templates, the longest that is allowed.
    std::erase_if(fine, [](const auto& file) { return file.first.starts_with('L') && file.first > "L064"; });

    EXPECT_THAT(
        [&] {
            TestApp app({{Register}, deep});
        },
        testing::ThrowsMessage<ContentError>(testing::HasSubstr("Deep.yaml:1: values are nested too deeply")));
    EXPECT_THAT(
        [&] {
            TestApp app({{Register}, chain});
        },
        testing::ThrowsMessage<ContentError>(testing::HasSubstr("on a chain of more than 64 templates")));
    EXPECT_NO_THROW(TestApp({{Register}, fine}));
}

}  // namespace
}  // namespace engine
