/*
 * Builds the demo's user interface entirely in code: an entry object, then one canvas with a menu
 * and five panels. Each panel builder makes the panel's object with Panel, adds the component that
 * belongs to it, then stores references to the new buttons and labels in that component's fields.
 * Button and Cell give the panels their common look and their two-column grid. Build runs the five
 * builders last and hands the finished objects to the menu component. No click is handled here;
 * the code only creates objects and fills in references.
 */
#include "publisher-sdk/VeySDKDemo/VeySDKDemoScene.h"

#include <string>
#include <vector>

#include "host/assets/SceneManager.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/Transform.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasScaler.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/scroll/InputField.h"
#include "publisher-sdk/ADPrefabs/SdkWidgets.h"
#include "publisher-sdk/Page/BtnPage.h"
#include "publisher-sdk/Page/Page.h"
#include "publisher-sdk/VeySDKDemo/AdsPanel.h"
#include "publisher-sdk/VeySDKDemo/FirstIn.h"
#include "publisher-sdk/VeySDKDemo/IOSPanel.h"
#include "publisher-sdk/VeySDKDemo/LoginPanel.h"
#include "publisher-sdk/VeySDKDemo/MenuPanel.h"
#include "publisher-sdk/VeySDKDemo/OtherPanel.h"
#include "publisher-sdk/VeySDKDemo/PayPanel.h"
#include "ui-framework/UI/Scripts/UISample/UISkin.h"

namespace VeySDK {

namespace {

using tarn::ui::UISkin;
using Role = UISkin::Role;

// Grid rows repeat every 80 px: this height and a gap of 16. Cell and BuildPay both write the 16
// out, so a new gap has to be set in both.
constexpr float kButtonHeight = 64;
constexpr float kGridWidth = 236;   // two columns inside the 24 px margins, 16 px apart
constexpr float kGridTop = 168;     // below the title band

using Widgets = SdkWidgets;

// Positions count from the top centre of the parent, the anchor {0.5, 1}, so a button further down
// has a more negative y.
host::Ref<host::Button> Button(host::Transform* parent, const char* name, const std::string& text, Role role,
                               host::Vector2 position, host::Vector2 size = {kGridWidth, kButtonHeight}) {
    host::Button* button = host::DefaultControls::CreateButton(name, parent);
    UISkin::Button(*button, role);
    // The unchecked cast relies on a button from DefaultControls having a RectTransform as its
    // transform.
    Widgets::Place(static_cast<host::RectTransform*>(button->transform()), {0.5f, 1}, position, size);
    Widgets::SetButtonLabel(*button, text, 22);
    return host::Ref<host::Button>(button);
}

// The grid cell of a panel's i-th button: two columns from kGridTop down.
host::Vector2 Cell(int i, float top = kGridTop) {
    // (236 + 16) / 2 is 126, so even indices sit at x -126 and odd ones at 126.
    const float x = i % 2 == 0 ? -(kGridWidth + 16) / 2 : (kGridWidth + 16) / 2;
    // The integer division has to come before the cast: Cell(3) is in row 1, at y -(168 + 80) =
    // -248, where a float 1.5 would put it 40 px lower than its neighbour Cell(2).
    return {x, -(top + static_cast<float>(i / 2) * (kButtonHeight + 16))};
}

// A full-screen panel on the paper with its title and, when asked, a Back button at the top left.
host::GameObject* Panel(host::Transform* canvas, const char* name, const std::string& title,
                        host::Ref<host::Button>* back) {
    // The background image is also the panel's root object: the title, the buttons and the
    // component added by the builder all hang on it, and its game object is what the builders
    // return.
    host::Image* paper = host::DefaultControls::CreateImage(name, canvas);
    Widgets::Stretch(paper->rectTransform());
    paper->SetColor(UISkin::kPaper);
    host::Text* heading = Widgets::Label(paper->transform(), title, 36, UISkin::kTextPrimary);
    Widgets::Place(heading->rectTransform(), {0.5f, 1}, {0, -24}, {300, 64});
    if (back) {
        *back = Button(paper->transform(), "Btn_Back", "Back", Role::Secondary, {0, 0}, {120, 56});
        // Button anchors to the top centre, so the Back button is placed a second time, now
        // against the top left corner. Its first position has no lasting effect.
        Widgets::Place(static_cast<host::RectTransform*>((*back)->transform()), {0, 1}, {24, -28}, {120, 56});
    }
    return paper->gameObject();
}

// The other panel builders keep the same order: Panel makes the object and its Back button,
// AddComponent attaches the component, and the fields are filled after that. Code that runs inside
// AddComponent therefore finds the button fields not yet set.
host::GameObject* BuildLogin(host::Transform* canvas) {
    host::Ref<host::Button> back;
    host::GameObject* go = Panel(canvas, "LoginPanel", "Account", &back);
    auto* panel = go->AddComponent<LoginPanel>();
    panel->Btn_Back = back;
    panel->Btn_Login = Button(go->transform(), "Btn_Login", "Log in", Role::Primary, Cell(0));
    panel->Btn_Logout = Button(go->transform(), "Btn_Logout", "Log out", Role::Warning, Cell(1));
    panel->Btn_SwitchAccount = Button(go->transform(), "Btn_SwitchAccount", "Switch account", Role::Secondary, Cell(2));
    return go;
}

// Fills ten cells, five rows of two, the last row at y -(168 + 4 * 80) = -488.
host::GameObject* BuildAds(host::Transform* canvas) {
    host::Ref<host::Button> back;
    host::GameObject* go = Panel(canvas, "AdsPanel", "Ads", &back);
    auto* panel = go->AddComponent<AdsPanel>();
    panel->Btn_Back = back;
    host::Transform* t = go->transform();
    panel->Btn_ShowSplash = Button(t, "Btn_ShowSplash", "Show splash", Role::Primary, Cell(0));
    panel->Btn_ShowInters = Button(t, "Btn_ShowInters", "Show interstitial", Role::Primary, Cell(1));
    // Where an ad kind can be both shown and hidden, the pair shares a row: the show button has an
    // even cell on the left, the hide button the next odd cell on the right.
    panel->Btn_ShowBanner = Button(t, "Btn_ShowBanner", "Show banner", Role::Primary, Cell(2));
    panel->Btn_HiddenBanner = Button(t, "Btn_HiddenBanner", "Hide banner", Role::Secondary, Cell(3));
    panel->Btn_ShowBigNative = Button(t, "Btn_ShowBigNative", "Show big native", Role::Primary, Cell(4));
    panel->Btn_HiddenBigNative = Button(t, "Btn_HiddenBigNative", "Hide big native", Role::Secondary, Cell(5));
    panel->Btn_ShowRewardVideo = Button(t, "Btn_ShowRewardVideo", "Rewarded video", Role::Primary, Cell(6));
    panel->Btn_ShowHiddenRewardVideo =
        Button(t, "Btn_ShowHiddenRewardVideo", "Hidden rewarded video", Role::Primary, Cell(7));
    panel->Btn_ShowIcon = Button(t, "Btn_ShowIcon", "Show float icon", Role::Primary, Cell(8));
    panel->Btn_HiddenIcon = Button(t, "Btn_HiddenIcon", "Hide float icon", Role::Secondary, Cell(9));
    return go;
}

// Stacks the coin box at 168 px from the top, the two buy buttons at 288, the gift field with its
// Redeem button at 368 and the reset button at 448.
host::GameObject* BuildPay(host::Transform* canvas) {
    host::Ref<host::Button> back;
    host::GameObject* go = Panel(canvas, "PayPanel", "Shop", &back);
    host::Transform* t = go->transform();
    auto* panel = go->AddComponent<PayPanel>();
    panel->Btn_Back = back;

    host::Image* box = host::DefaultControls::CreateImage("Coins", t);
    UISkin::Panel(*box);
    // 488 is two columns of 236 plus the gap of 16, so the box is as wide as the grid below it.
    // The number does not follow kGridWidth by itself.
    Widgets::Place(box->rectTransform(), {0.5f, 1}, {0, -kGridTop}, {488, 96});
    host::Text* caption = Widgets::Label(box->transform(), "Coins", 22, UISkin::kTextSecondary);
    Widgets::Place(caption->rectTransform(), {0, 0.5f}, {24, 0}, {140, 40});
    // The first text matches the component's CoinCount, which starts at 0.
    host::Text* sum = Widgets::Label(box->transform(), "0", 36, UISkin::kTextPrimary);
    Widgets::Place(sum->rectTransform(), {1, 0.5f}, {-24, 0}, {260, 56});
    // Right alignment keeps the last digit in place while the number grows to the left.
    sum->SetAlignment(host::TextAnchor::MiddleRight);
    panel->CoinSum = host::Ref<host::Text>(sum);

    // 168 + 96 + 24 = 288: the grid starts again below the coin box, so the cells of this panel
    // need this top instead of the default one.
    const float top = kGridTop + 96 + 24;
    panel->BtnBuyCoin1 = Button(t, "BtnBuyCoin1", "Buy 1 coin (1)", Role::Primary, Cell(0, top));
    panel->BtnBuyCoin2 = Button(t, "BtnBuyCoin2", "Buy 8 coins (8)", Role::Primary, Cell(1, top));

    host::Image* field = host::DefaultControls::CreateImage("GetGiftInputField", t);
    UISkin::Panel(*field);
    // This is the position of Cell(2, top), written out: x -126 and y -(288 + 64 + 16) = -368. The
    // field therefore fills the left cell beside Redeem in cell 3, and no button may take cell 2.
    Widgets::Place(field->rectTransform(), {0.5f, 1}, {-(kGridWidth + 16) / 2, -(top + kButtonHeight + 16)},
          {kGridWidth, kButtonHeight});
    host::Text* typed = Widgets::Label(field->transform(), "", 22, UISkin::kTextPrimary);
    // The typed text and the hint get the same rectangle, 204 by 48, so both start at the same
    // point inside the field. A change to one has to be made to the other.
    Widgets::Place(typed->rectTransform(), {0.5f, 0.5f}, {0, 0}, {kGridWidth - 32, kButtonHeight - 16});
    typed->SetAlignment(host::TextAnchor::MiddleLeft);
    host::Text* hint = Widgets::Label(field->transform(), "Gift code", 22, UISkin::kTextSecondary);
    Widgets::Place(hint->rectTransform(), {0.5f, 0.5f}, {0, 0}, {kGridWidth - 32, kButtonHeight - 16});
    hint->SetAlignment(host::TextAnchor::MiddleLeft);
    // The input component goes on the field's own image object and is then told which child shows
    // the typed text and which the hint.
    auto* input = field->gameObject()->AddComponent<host::InputField>();
    input->SetTextComponent(typed);
    input->SetPlaceholder(hint);
    panel->GetGiftInputField = host::Ref<host::InputField>(input);
    panel->ExchangeButton = Button(t, "ExchangeButton", "Redeem", Role::Secondary, Cell(3, top));
    panel->ResertButton = Button(t, "ResertButton", "Reset coins", Role::Warning, Cell(4, top));
    return go;
}

// Two buttons fill a single grid row; the build order is that of BuildLogin.
host::GameObject* BuildIos(host::Transform* canvas) {
    host::Ref<host::Button> back;
    host::GameObject* go = Panel(canvas, "IosPanel", "iOS", &back);
    auto* panel = go->AddComponent<IOSPanel>();
    panel->Btn_Back = back;
    panel->Btn_ShowAchievementUI = Button(go->transform(), "Btn_ShowAchievementUI", "Achievements", Role::Primary, Cell(0));
    panel->Btn_SetAchievementProgress =
        Button(go->transform(), "Btn_SetAchievementProgress", "Set progress", Role::Secondary, Cell(1));
    return go;
}

// The buttons are children of two page objects, yet their references all go into the one
// OtherPanel on the parent, so that component reaches them whichever page holds them.
host::GameObject* BuildOthers(host::Transform* canvas) {
    host::Ref<host::Button> back;
    host::GameObject* go = Panel(canvas, "OthersPanel", "Others", &back);
    host::Transform* t = go->transform();
    auto* panel = go->AddComponent<OtherPanel>();
    panel->Btn_Back = back;

    // Two pages behind their tabs: archives and checks, then analytics and promotion.
    const char* tabs[] = {"Archive", "Analytics"};
    // Filled in index order by the loop below, so pages[0] belongs to the first tab and pages[1]
    // to the second.
    std::vector<host::Transform*> pages;
    for (int index = 0; index < 2; ++index) {
        host::Ref<host::Button> tab = Button(t, index == 0 ? "BtnPage0" : "BtnPage1", tabs[index], Role::Secondary,
                                             Cell(index, 104), {kGridWidth, 48});
        // The coloured bar is a child of its tab, 188 px wide and 8 px below the tab's lower edge,
        // and BtnPage keeps a reference to it as ObjSelected.
        host::Image* mark = host::DefaultControls::CreateImage("Selected", tab->transform());
        Widgets::Place(mark->rectTransform(), {0.5f, 0}, {0, -8}, {kGridWidth - 48, 6});
        mark->SetColor(UISkin::kPrimary);
        auto* btnPage = tab->gameObject()->AddComponent<BtnPage>();
        // The tab and its page carry the same Index; a new tab needs a page with the same number.
        btnPage->Index = index;
        btnPage->ObjSelected = host::Ref<host::GameObject>(mark->gameObject());

        host::GameObject* page = host::DefaultControls::CreateUIObject(index == 0 ? "Page0" : "Page1", t);
        // The page is stretched over the panel, so Cell measures from the same top edge as for
        // buttons placed directly on a panel.
        Widgets::Stretch(page->GetComponent<host::RectTransform>());
        page->AddComponent<Page>()->Index = index;
        pages.push_back(page->transform());
    }
    // 168 + 24 = 192 leaves 40 px under the tabs, which start at 104 and are 48 high, for the
    // selection bar and some space.
    const float top = kGridTop + 24;
    host::Transform* archive = pages[0];
    panel->Btn_SaveGame = Button(archive, "Btn_SaveGame", "Save game", Role::Primary, Cell(0, top));
    panel->Btn_LoadGame = Button(archive, "Btn_LoadGame", "Load game", Role::Primary, Cell(1, top));
    panel->Btn_ClearGameData = Button(archive, "Btn_ClearGameData", "Clear game", Role::Warning, Cell(2, top));
    panel->Btn_GetObbDownloadUrl = Button(archive, "Btn_GetObbDownloadUrl", "Resource url", Role::Secondary, Cell(3, top));
    panel->Btn_BlockdWords = Button(archive, "Btn_BlockdWords", "Check words", Role::Secondary, Cell(4, top));
    // The cells start again at 0 because this page takes up the same area as the first one.
    host::Transform* more = pages[1];
    panel->Btn_UmcustomEvent = Button(more, "Btn_UmcustomEvent", "Event", Role::Primary, Cell(0, top));
    panel->Btn_UmcustomEvents = Button(more, "Btn_UmcustomEvents", "Event with data", Role::Primary, Cell(1, top));
    panel->Btn_GetChannelvalue = Button(more, "Btn_GetChannelvalue", "Channel value", Role::Secondary, Cell(2, top));
    panel->Btn_SelectmutualPush = Button(more, "Btn_SelectmutualPush", "Select push", Role::Secondary, Cell(3, top));
    panel->Btn_CentermutualPush = Button(more, "Btn_CentermutualPush", "Centre push", Role::Secondary, Cell(4, top));
    panel->Btn_HiddenMutualPush = Button(more, "Btn_HiddenMutualPush", "Hide push", Role::Secondary, Cell(5, top));
    return go;
}

}  // namespace

// Only the builder is registered here. The lambda captures nothing, so it depends on no object
// that would have to outlive this call.
void VeySDKDemoScene::Register(host::Engine& engine) {
    engine.Service<host::SceneManager>().RegisterScene(kSceneName, [] { Build(); });
}

// Creates the entry object first, then the canvas, the menu and the panels, all under the same
// canvas root.
void VeySDKDemoScene::Build() {
    host::GameObject::Create("FirstIn")->AddComponent<FirstIn>();

    host::Canvas* canvas = host::DefaultControls::CreateCanvas("SDK Demo Canvas");
    // The pixel sizes in this code are meant for a 540 by 960 screen, and the scaler fits them to
    // the real one. Without a scaler component the canvas keeps the scaling it was created with.
    if (auto* scaler = canvas->gameObject()->GetComponent<host::CanvasScaler>()) {
        scaler->SetUiScaleMode(host::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({540, 960});
    }
    host::Transform* root = canvas->transform();
    // The null pointer leaves out the Back button, since the menu is the top level.
    host::GameObject* menuObject = Panel(root, "MenuPanel", "SDK demo", nullptr);
    auto* menu = menuObject->AddComponent<MenuPanel>();
    host::Transform* m = menuObject->transform();
    // The three arrays are matched by index: object name, label and the menu field that receives
    // the button. A new entry needs a place in all three and a higher loop bound.
    const char* names[] = {"Btn_Login", "Btn_Ads", "Btn_Pay", "Btn_Ios", "Btn_Others"};
    const char* texts[] = {"Account", "Ads", "Shop", "iOS", "Others"};
    host::Ref<host::Button>* buttons[] = {&menu->Btn_Login, &menu->Btn_Ads, &menu->Btn_Pay, &menu->Btn_Ios,
                                          &menu->Btn_Others};
    // The rows are 96 px apart, a height of 72 and a gap of 24, so the five buttons sit at y -168,
    // -264, -360, -456 and -552.
    for (int i = 0; i < 5; ++i)
        *buttons[i] = Button(m, names[i], texts[i], Role::Primary, {0, -(kGridTop + i * (72.0f + 24))}, {360, 72});

    // The menu's panel fields are set only here, after its buttons. Build itself neither shows nor
    // hides a panel.
    menu->ObjLoginPanel = host::Ref<host::GameObject>(BuildLogin(root));
    menu->ObjAdsPanel = host::Ref<host::GameObject>(BuildAds(root));
    menu->ObjPayPanel = host::Ref<host::GameObject>(BuildPay(root));
    menu->ObjIosPanel = host::Ref<host::GameObject>(BuildIos(root));
    menu->ObjOthersPanel = host::Ref<host::GameObject>(BuildOthers(root));
}

}  // namespace VeySDK
