/*
 * Lays a tray and a room card over a shipped room, sends a coin from one to the other and takes a
 * single shot while it flies. The room's silhouettes are converted to tray entries, and the second
 * entry is handed to a fake hint. The pixel checks read two rows of the tray at the bottom of the
 * frame.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "game/Scripts/UI/Room/UIDoJumpManager.h"
#include "game/Scripts/UI/Room/UIRoomPreviewImage.h"
#include "game/Scripts/UI/Room/UIRoomPreviewItem.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "tests/game/Scripts/UI/Room/TrayFixture.h"
#include "tests/sdl/ShippedRoomScene.h"

namespace velmo {
namespace {

// A room card at the top right: outline, panel, picture and name.
UIRoomPreviewItem* BuildCard(host::Transform* parent) {
    // Anchors and pivot at (1, 1) pin the card's own top right corner 16 units in from the
    // parent's right edge and 200 below its top. The panel is 8 units smaller each way and
    // centred, which leaves a 4 unit outline on every side.
    host::Image* outline = host::DefaultControls::CreateImage("Card Outline", parent);
    host::RectTransform* rect = outline->rectTransform();
    rect->SetAnchorMin({1, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({1, 1});
    rect->SetSizeDelta({196, 176});
    rect->SetAnchoredPosition({-16, -200});
    host::Image* panel = host::DefaultControls::CreateImage("Card", outline->transform());
    panel->rectTransform()->SetSizeDelta({188, 168});
    panel->SetColor({1.0f, 0.973f, 0.925f, 1});
    host::Image* image = host::DefaultControls::CreateImage("Picture", panel->transform());
    image->rectTransform()->SetSizeDelta({172, 116});
    image->rectTransform()->SetAnchoredPosition({0, 18});
    image->SetPreserveAspect(true);
    auto* picture = image->gameObject()->AddComponent<UIRoomPreviewImage>();
    host::Text* name = host::DefaultControls::CreateText("Name", panel->transform());
    name->rectTransform()->SetSizeDelta({180, 30});
    name->rectTransform()->SetAnchoredPosition({0, -62});
    name->SetFontSize(20);
    name->SetAlignment(host::TextAnchor::MiddleCenter);
    auto* card = outline->gameObject()->AddComponent<UIRoomPreviewItem>();
    card->SetWidgets({picture, name, nullptr, nullptr, outline});
    card->nameColorCompleted = {0.290f, 0.204f, 0.149f, 1};
    return card;
}

// A shipped room with its tray along the bottom on the real renderer (SDL dummy driver): the room's own
// items as tray icons, sized and mirrored, one hinted; a room card; a coin flying to the card.
TEST(RoomTrayScreenshot, TheTrayCardAndACoinInFlightOverAShippedRoom) {
    testing::ShippedRoomScene room;
    if (!room.Available()) GTEST_SKIP() << "no packed maps";
    ASSERT_TRUE(room.Open(100000));
    RoomSceneBuilder::Objects& o = room.objects;
    const auto step = [&](int frames) { room.Step(frames); };
    o.pauseOverlay->SetActive(false);

    std::vector<QLXDecoShadow*> shadows;
    for (QLXDecoShadow& s : *room.setup->silhouettes) shadows.push_back(&s);
    auto entries = UIDecoScroll::ConverQLXShadowToItemInfo(&shadows);
    ASSERT_TRUE(entries && entries->size() >= 4);
    // The second entry is the hinted one, matched by id, colour and direction together; the size
    // check above makes index 1 valid.
    auto* hint = host::GameObject::Create("Hint")->AddComponent<testing::FakeHint>();
    const UIDecoScroll::Info& hinted = *(*entries)[1];
    hint->hinted = {{hinted.Id, hinted.Color, hinted.WorldDirect}};
    UIDecoScroll* tray = UIDecoScroll::Create(o.canvas->transform(), 140);
    tray->SetHint(hint);
    tray->Setup(*entries);
    UIRoomPreviewItem* card = BuildCard(o.canvas->transform());
    // Later siblings draw on top. With the jumps at index 5, the card takes 5 and pushes them to
    // 6; the tray then takes 5, giving tray, card, jumps from back to front.
    card->transform()->SetSiblingIndex(o.jumps->transform()->GetSiblingIndex());  // under the fly-in
    tray->transform()->SetSiblingIndex(card->transform()->GetSiblingIndex());
    card->Setup(100000, true);
    step(3);

    UIDoJumpManager::JumpSetting flight;
    // The 40 frames stepped below must add up to less than this duration, or the coin has landed
    // before the shot.
    flight.Duration = 2;
    flight.Power = 120;
    o.jumps->Play(UIDoJumpManager::Type::Single,
                  {QLXItem(ItemType::Coin, "1", 50), static_cast<host::RectTransform*>(tray->transform()),
                   static_cast<host::RectTransform*>(card->transform()), nullptr},
                  nullptr, flight);
    step(40);
    host::PixelImage shot = room.Shot("room_tray.png");
    ASSERT_EQ(shot.width, 540);

    // The tray's strip (#E7D3B2) lies along the bottom, with item cards on it.
    const auto rgb = [&](int x, int y) { return shot.PixelRGBA(x, y) >> 8; };
    // Every third column gives 180 samples. The first loop reads 6 pixels above the bottom edge,
    // as rows count from the top, and accepts red and green within 23 of the strip's colour; more
    // than 100 must match.
    int strip = 0, other = 0;
    for (int x = 0; x < 540; x += 3) {
        const std::uint32_t p = rgb(x, 960 - 6);
        const int r = static_cast<int>(p >> 16), g = static_cast<int>((p >> 8) & 0xFF);
        if (std::abs(r - 0xE7) < 24 && std::abs(g - 0xD3) < 24) ++strip;
    }
    // Compares two heights of the same column, 70 and 6 pixels up, so a bare strip of one colour
    // would count nothing.
    for (int x = 0; x < 540; x += 3) other += rgb(x, 960 - 70) != rgb(x, 960 - 6) ? 1 : 0;
    EXPECT_GT(strip, 100);
    EXPECT_GT(other, 40);  // icons and cards on the strip
}

}  // namespace
}  // namespace velmo
