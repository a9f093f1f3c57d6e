/*
 * Builds the friends view in code and resets it on each showing. Build makes the background and
 * three panels, gathers their parts in a local Widgets, binds a copy to the view component and
 * connects the Facebook button. OnShowing then works through those bound handles and the hive
 * manager, which Build does not set: SetHiveManager has to supply it, or the home world is not
 * hidden.
 */
#include "game/Scripts/UI/MainMenu/UIMainMenuFriendView.h"

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Hive/IHiveManager.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuFriendItem.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/scroll/LoopListView.h"

namespace velmo {

void UIMainMenuFriendView::SetHiveManager(IHiveManager* hive) { _hiveManager = hive; }

void UIMainMenuFriendView::OnShowing() {
    UIView::OnShowing();
    if (host::GameObject* background = w_.objUIBackground.Get()) background->SetActive(true);
    if (IHiveManager* hive = _hiveManager.Get()) hive->SetVisible(false);
    // Each showing starts from the same state, even if a panel was switched on meanwhile; handles
    // that are none are skipped.
    for (const host::Ref<host::GameObject>& panel : {w_.objRequireConnectFB, w_.objListFriend, w_.objNotFoundFriend})
        if (panel) panel->SetActive(false);
}

namespace {

using L = SceneLook;

// Build looks these texts up once and OnShowing does not refresh them.
std::string Text(const char* key) { return LingoLocalizationManager::GetString(key, LocalizationCategory::Friend); }

// A panel between the top bar and the bottom menu.
host::Image* ContentPanel(const char* name, host::Transform* parent) {
    host::Image* panel = L::Panel(name, parent);
    host::RectTransform* rect = L::Stretch(panel->gameObject());
    // The lower inset is 136 and the upper 112, to clear the two bars: in a 540 x 960 parent the
    // panel measures 492 by 712.
    rect->SetOffsetMin({24, 136});
    rect->SetOffsetMax({-24, -112});
    return panel;
}

}  // namespace

UIMainMenuFriendView* UIMainMenuFriendView::Build(host::Transform* parent) {
    host::GameObject* go = L::ViewRoot(kViewName, parent);
    Widgets w;
    host::Image* background = host::DefaultControls::CreateImage("Background", go->transform());
    L::Stretch(background->gameObject());
    background->SetColor(L::kPaper);
    w.objUIBackground = background->gameObject();

    host::Image* connect = ContentPanel("RequireConnectFB", go->transform());
    host::Text* prompt = L::Label("Prompt", connect->transform(), 26, L::kTextPrimary);
    L::Place(prompt->gameObject(), {0.5f, 0.5f}, {0, 60}, {420, 96});
    prompt->SetText(Text("txtConnectFacebook"));
    host::Button* facebook = L::Button("BtnFacebook", "Facebook", connect->transform(), L::Role::Secondary, 24);
    L::Place(facebook->gameObject(), {0.5f, 0.5f}, {0, -40}, {240, 64});
    w.objRequireConnectFB = connect->gameObject();

    host::Image* list = ContentPanel("ListFriend", go->transform());
    w.friendScroll = L::VerticalList("FriendScroll", list->transform(), 16);
    host::RectTransform* scrollRect = w.friendScroll->gameObject()->GetComponent<host::RectTransform>();
    // The list gives up 96 below for the two gift buttons and 56 above for the counter; the side
    // insets of 16 leave 460 of a 492 wide panel, which is the width of a friend card.
    scrollRect->SetOffsetMin({16, 96});
    scrollRect->SetOffsetMax({-16, -56});
    w.cardTemplate = UIMainMenuFriendItem::Build(list->transform());
    host::Button* sendAll = L::Button("BtnSendAll", "", list->transform(), L::Role::Primary, 22);
    // The two buttons sit 220 apart and are 200 wide, so 20 stays free between them.
    L::Place(sendAll->gameObject(), {0.5f, 0}, {-110, 48}, {200, 60});
    host::Button* receiveAll = L::Button("BtnReceiveAll", "", list->transform(), L::Role::Secondary, 22);
    L::Place(receiveAll->gameObject(), {0.5f, 0}, {110, 48}, {200, 60});
    w.btnSendAll = sendAll;
    w.btnReceiveAll = receiveAll;
    // Each button is paired with the address of its badge field, so one loop body builds both dots
    // and stores each in its own place.
    for (auto [button, badge] : {std::pair{sendAll, &w.badgeSendAll}, std::pair{receiveAll, &w.badgeReceiveAll}}) {
        host::Image* dot = host::DefaultControls::CreateImage("Badge", button->transform());
        L::Place(dot->gameObject(), {1, 1}, {-6, -6}, {20, 20});
        dot->SetColor(L::kWarning);
        dot->gameObject()->SetActive(false);
        *badge = dot->gameObject();
    }
    host::Text* counter = L::Label("GiftCounter", list->transform(), 20, L::kTextSecondary);
    L::Place(counter->gameObject(), {0.5f, 1}, {0, -28}, {400, 32});
    w.txtGiftCounter = counter;
    host::Image* waiting = L::Icon("Waiting", list->transform(), "icon_rotate", L::kBorder);
    L::Place(waiting->gameObject(), {0.5f, 0.5f}, {0, 0}, {64, 64});
    waiting->gameObject()->SetActive(false);
    w.waiting = waiting->gameObject();
    w.objListFriend = list->gameObject();

    host::Image* notFound = ContentPanel("NotFoundFriend", go->transform());
    host::Text* none = L::Label("Message", notFound->transform(), 26, L::kTextPrimary);
    L::Place(none->gameObject(), {0.5f, 0.5f}, {0, 0}, {420, 96});
    none->SetText(Text("txtNoFriend"));
    w.objNotFoundFriend = notFound->gameObject();

    for (const host::Ref<host::GameObject>& panel : {w.objRequireConnectFB, w.objListFriend, w.objNotFoundFriend})
        panel->SetActive(false);
    auto* view = go->AddComponent<UIMainMenuFriendView>();
    // Bind copies w, so its fields must be filled by now; a later change to w would not reach the
    // view.
    view->Bind(w);
    // The handler holds a Ref and tests it, so a click that arrives after the view is gone does
    // nothing.
    const host::Ref<UIMainMenuFriendView> self(view);
    facebook->onClick().Subscribe([self] {
        if (self) self->OnFacebookClick();
    });
    return view;
}

}  // namespace velmo
