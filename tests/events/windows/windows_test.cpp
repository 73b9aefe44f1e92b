/*
 * These tests drive a window manager through its own methods, the static UIEvents calls and the
 * event bus, and check that all of them lead to the same calls on a window. Dialog and its Panel
 * part write each call to the journal, so a test compares both the calls and their order. Every
 * scene holds one manager, set up by a piece of YAML, and window templates from a shared file.
 * Windows made at load have already noted "created", which a test must read or drop first.
 */
#include "engine/ui/canvas.h"
#include "events/stage.h"
#include "events/types.h"
#include "events/ui_events.h"

using namespace engine;
using namespace Oxa;
using namespace test;
using testing::ElementsAre;

namespace {

// The values start at 1, so a prefab entry that names no type matches none of them.
enum class Screens { Game = 1, Shop, Map };
ENGINE_ENUM(Screens, Game, Shop, Map)
enum class OtherScreens { Game = 1 };
// Game has the same name and value here as in Screens, so only the enumeration's type tells the
// two requests apart.
ENGINE_ENUM(OtherScreens, Game)

struct Offer {
    int price = 0;
};

// Dialog has no listener for this type, so sending it must give a warning.
struct Gossip {};

class Manager final : public UIManagerBase<Screens> {};

// Notes the calls it gets and, on opening and closing, whether the window is active at that
// moment: it must already be so in OnOpen and no longer in OnClose.
class Dialog final : public UIWindowBase {
public:
    bool mayClose = true;

private:
    void OnCreated() override {
        Note("created");
        RegisterDataListener<Offer>(this, &Dialog::Present);
    }
    void OnOpen() override { Note(IsActive() ? "open" : "open too early"); }
    void OnClose() override { Note(IsActive() ? "close too early" : "close"); }
    bool RequestToClose() override { return mayClose; }
    void Present(Offer offer) { Note(fmt::format("offer{}", offer.price)); }
};

// A part inside a window's tree that gets the window's calls through the handler interfaces. It
// counts update, late update and fixed update apart, because they can differ over the same frames.
class Panel final : public Component,
                    public IWindowLifeCircleHandler,
                    public IWindowDataListener,
                    public IWindowUpdateHandler,
                    public IWindowLateUpdateHandler,
                    public IWindowFixedUpdateHandler {
public:
    std::array<int, 3> ticks{};

private:
    void OnCreated() override { Note("panel.created"); }
    void OnRegisterDataCallbacks(IUIWindow& window) override {
        Note("panel.register");
        window.RegisterDataListener<Offer>(this, [](Offer) { Note("panel.offer"); });
    }
    void OnOpen() override { Note("panel.open"); }
    void OnClose() override { Note("panel.close"); }
    void OnUpdate() override { ++ticks[0]; }
    void OnLateUpdate() override { ++ticks[1]; }
    void OnFixedUpdate() override { ++ticks[2]; }
};

// The templates differ in how they hide. Game and Shop have a canvas to switch off, Bare has none,
// Switched has one but is told not to use it, and Asleep starts inactive.
constexpr const char* kWindows = R"(
entries:
  Game: {components: [Canvas, Dialog]}
  Shop: {components: [Canvas, Dialog], children: [{name: Panel, components: [Panel]}]}
  Bare: {components: [Dialog]}
  Asleep: {active: false, components: [Dialog]}
  Switched: {components: [Canvas, Dialog: {useCanvasDisableIfPossible: false}]}
)";

// The settings land inside the braces of the manager's YAML, so they must be comma-separated
// pairs.
test::TestApp::Setup WithManager(const std::string& settings) {
    return {.types = {RegisterEventTypes, test::TypesOf<Manager, Dialog, Panel>},
            .files = {{"w.yaml", kWindows},
                      {"Main.yaml", "{scene: Main, objects: [{name: UI, components: [Manager: {" + settings + "}]}]}"},
                      {"Next.yaml", "{scene: Next, objects: []}"}}};
}

struct Scene : test::TestApp {
    explicit Scene(const std::string& settings) : TestApp(WithManager(settings)) {
        LoadScene("Main");
        manager = &Get<Manager>("UI");
    }

    Manager* manager;
};

const std::string kShop = "prefabs: [{type: Shop, prefab: /w/Shop, order: 7}]";
const std::string kGame = "prefabs: [{type: Game, prefab: /w/Game}]";
const std::string kBoth = "prefabs: [{type: Game, prefab: /w/Game}, {type: Shop, prefab: /w/Shop}]";

// Hiding by canvas leaves the node active and only disables the canvas. In each step the window is
// called before its part, and the data follows the opening. The panel is disabled before the first
// show and still gets these calls. Showing a window that is already open does nothing.
TEST(Windows, APreCreatedWindowHidesByItsCanvasAndCallsItsPartsInOrder) {
    Scene app(kShop);
    EXPECT_EQ(Noted(), "created panel.created panel.register");
    const auto& canvas = app.Get<ui::Canvas>("Shop");
    EXPECT_FALSE(canvas.IsEnabled());
    EXPECT_TRUE(canvas.GetNode().IsActiveInHierarchy());
    EXPECT_TRUE(canvas.OwnSorting());
    EXPECT_EQ(canvas.SortingOrder(), 7);

    app.Get<Panel>("Panel").SetEnabled(false);
    app.manager->ShowWindow(Screens::Shop, Offer{3});
    EXPECT_EQ(Noted(), "open panel.open offer3 panel.offer");
    app.manager->ShowWindow(Screens::Shop);
    EXPECT_EQ(Noted(), "");
    app.manager->HideWindow(Screens::Shop);
    EXPECT_EQ(Noted(), "close panel.close");
}

TEST(Windows, OpenCloseAndTakeDataByEveryRoad) {
    Scene app("useEventAggregator: true, " + kGame);
    constexpr Screens game = Screens::Game;
    using Request = ScreenEvent<Screens, Offer>;
    // Each road shows with data 1, hides, and delivers data 2 to the closed window, which still
    // gets it. A request can carry its data along, as the third road does even with Hide, or send
    // it apart through RefreshData.
    const std::function<void()> roads[] = {
        [&] {
            app.manager->ShowWindow(game, Offer{1});
            app.manager->HideWindow(game);
            app.manager->SendData(game, Offer{2});
        },
        [&] {
            UIEvents::ShowWindow(game, Offer{1});
            UIEvents::HideWindow(game);
            UIEvents::SendData(game, Offer{2});
        },
        [&] {
            EventAggregator::Invoke(Request(game, UIEvent::Show, {1}));
            EventAggregator::Invoke(Request(game, UIEvent::Hide, {2}));
        },
        [&] {
            EventAggregator::Invoke(ScreenEvent(game, UIEvent::Show));
            EventAggregator::Invoke(Request(game, UIEvent::RefreshData, {1}));
            EventAggregator::Invoke(ScreenEvent<Screens>(UIEvent::HideAll));
            EventAggregator::Invoke(Request(game, UIEvent::RefreshData, {2}));
        },
    };
    // Drops the "created" from loading, so that the first road is compared on equal terms.
    Noted();
    for (const auto& road : roads) {
        road();
        EXPECT_EQ(Noted(), "open offer1 close offer2");
        EXPECT_FALSE(UIEvents::IsAnyWindowOpen<Screens>());
    }

    // None of these four may reach the window or warn: two ask for an enumeration without a
    // manager, one refreshes without data, and one shows with a type that no window takes.
    UIEvents::ShowWindow(OtherScreens::Game);
    EventAggregator::Invoke(ScreenEvent(OtherScreens::Game, UIEvent::Show));
    EventAggregator::Invoke(ScreenEvent(game, UIEvent::RefreshData));
    EventAggregator::Invoke(ScreenEvent<Screens, int>(game, UIEvent::Show, 1));  // no window takes an int
    EXPECT_EQ(Noted(), "");
    EXPECT_EQ(app.Logged("[warning]"), 0);
}

// A refused hide leaves the window open and unnoted. Hiding all closes it without regard to the
// refusal, and with false it does so without even calling OnClose, so the second round notes just
// "open".
TEST(Windows, OnlyHidingAllOverridesARefusalToClose) {
    Scene app(kGame);
    app.Get<Dialog>("Game").mayClose = false;
    UIEvents::ShowWindow(Screens::Game);
    UIEvents::HideWindow(Screens::Game);
    EXPECT_TRUE(UIEvents::IsWindowOpen(Screens::Game));
    UIEvents::HideAllWindows();
    EXPECT_EQ(Noted(), "created open close");

    UIEvents::ShowWindow(Screens::Game);
    app.manager->HideAllWindows(false);
    EXPECT_EQ(Noted(), "open");
    EXPECT_FALSE(UIEvents::IsWindowOpen(Screens::Game));
}

// Bare and Switched are active as soon as they are created, and their first show brings no open
// call; Asleep has to be switched on and gets one. Sending data first creates nothing, and the
// data isn't kept for later. All three hide by making the node inactive.
TEST(Windows, OnDemandOnlyAHiddenTemplateGetsItsFirstOpenCall) {
    const std::pair<std::string, std::string> cases[] = {
        {"Bare", "created"}, {"Switched", "created"}, {"Asleep", "created open"}};
    for (const auto& [name, expected] : cases) {
        Scene app("allowAutoInstantiateWindows: true, prefabs: [{type: Map, preCreate: false, prefab: /w/" + name +
                  "}]");
        UIEvents::SendData(Screens::Map, Offer());
        EXPECT_FALSE(UIEvents::IsWindowOpen(Screens::Map));
        UIEvents::ShowWindow(Screens::Map);
        EXPECT_EQ(Noted(), expected) << name;
        UIEvents::HideWindow(Screens::Map);
        EXPECT_FALSE(app.Find(name).IsActive()) << name;
    }
}

TEST(Windows, MisuseIsWarnedOf) {
    {
        // The second Game entry is warned about and not created. The entry without a type and the
        // one without a prefab pass in silence. Shop isn't made in advance and may not be made on
        // demand, so showing it only warns.
        Scene app(R"(prefabs: [{type: Game, prefab: /w/Game}, {type: Game, prefab: /w/Shop}, {prefab: /w/Shop},
                               {type: Map}, {type: Shop, prefab: /w/Shop, preCreate: false}])");
        // A second call changes nothing, or the log would hold the warning about the double entry
        // twice.
        app.manager->Initialize();
        UIEvents::ShowWindow(Screens::Shop);
        UIEvents::SendData(Screens::Game, Gossip());
        EXPECT_EQ(Noted(), "created");
        EXPECT_THAT(app.TakeLog(),
                    ElementsAre("[warning] UIManager contains two or more items with type Game.",
                                "[warning] UIManager: Can't Show Shop window, because auto instantiate is not allowed "
                                "or prefab is null",
                                "[warning] Window Dialog dont have reciever for Gossip data type"));
    }
    Scene app("allowAutoInstantiateWindows: true");
    // The value has no name in the enumeration, so the warning gives its number.
    UIEvents::ShowWindow(static_cast<Screens>(9));
    EXPECT_THAT(app.TakeLog(), ElementsAre("[warning] UIManager: Can't create 9 window, because prefab is null."));
}

// Only the middle six frames count: before them the window is hidden, after them the panel is
// disabled. Six frames of 1/60 s make 0.1 s, which is five fixed steps of 0.02 s.
TEST(Windows, OnlyEnabledPartsOfVisibleWindowsAreTicked) {
    Scene app(kShop);
    Panel& panel = app.Get<Panel>("Panel");
    app.RunFrames(6);
    UIEvents::ShowWindow(Screens::Shop);
    app.RunFrames(6);
    panel.SetEnabled(false);
    app.RunFrames(6);
    EXPECT_THAT(panel.ticks, ElementsAre(6, 6, 5));
}

TEST(Windows, DestroyedWindowsAndPartsAreSkipped) {
    Scene app("allowAutoInstantiateWindows: true, " + kBoth);
    UIEvents::ShowWindow(Screens::Game);
    // Destroyed while open, Game doesn't count as open and isn't made anew by the next show,
    // though creation on demand is allowed. Shop loses its part while hidden and goes on without
    // it.
    app.Find("Game").Destroy();
    app.Find("Panel").Destroy();
    app.RunFrames(2);
    Noted();

    UIEvents::ShowWindow(Screens::Game);
    EXPECT_FALSE(UIEvents::IsAnyWindowOpen<Screens>());
    UIEvents::ShowWindow(Screens::Shop, Offer{1});
    app.RunFrames();
    UIEvents::HideAllWindowsByType<Screens>();
    EXPECT_EQ(Noted(), "open offer1 close");
}

// With FromScript nothing is created until the call to Initialize. The manager outlives the scene,
// and its window still opens and takes data after the change.
TEST(Windows, AKeptManagerHearsTheBusAgainAfterASceneChange) {
    Scene app("dontDestroyOnLoad: true, useEventAggregator: true, initializeMethod: FromScript, " + kGame);
    EXPECT_EQ(Noted(), "");
    app.manager->Initialize();
    EventAggregator::Invoke(ScreenEvent(Screens::Game, UIEvent::Show));
    EXPECT_EQ(Noted(), "created") << "plain requests are heard only from the next scene on";

    app.LoadScene("Next");
    EventAggregator::Invoke(ScreenEvent(Screens::Game, UIEvent::Show));
    EventAggregator::Invoke(ScreenEvent(Screens::Game, UIEvent::RefreshData, Offer{4}));
    EXPECT_EQ(Noted(), "open offer4");
}

TEST(Windows, TheEndOfAnyManagerLeavesItsEnumerationWithoutOne) {
    Scene app("initializeMethod: Start, " + kGame);
    UIEvents::ShowWindow(Screens::Game);
    EXPECT_TRUE(UIEvents::IsWindowOpen(Screens::Game));

    // The second manager serves the same enumeration, and its end leaves the static calls with no
    // manager to ask. The first one still has its window open and must from then on be reached
    // directly.
    Node::Create("Second")->AddComponent<Manager>()->GetNode().Destroy();
    app.RunFrames();
    EXPECT_TRUE(app.manager->IsWindowOpen(Screens::Game));
    EXPECT_FALSE(UIEvents::IsWindowOpen(Screens::Game));
}

}  // namespace
