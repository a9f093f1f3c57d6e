/*
 * Fills one section of the currency list and registers the factory that builds it. Setup reads the
 * config rows of a kind, writes the title, then hands each row to an offer card from a pool that
 * grows on demand and is not shrunk. Cards left over from a longer list are hidden, and the layout
 * is rebuilt last, once the number of visible cards is settled. Bind has to come first, as Setup
 * reaches the title and the card container only through the bound refs.
 */
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIMainMenuShopItem.h"

#include <string>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "host/core/GameObject.h"
#include "host/core/Templates.h"
#include "host/ui/ContentSizeFitter.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/GridLayoutGroup.h"
#include "host/ui/LayoutElement.h"
#include "host/ui/LayoutRebuilder.h"
#include "host/ui/RectOffset.h"
#include "host/ui/VerticalLayoutGroup.h"
#include "host/ui/scroll/LoopListItem.h"

namespace velmo {

void UIMainMenuShopItem::Bind(host::RectTransform* rect, host::Text* title, host::Transform* subItemContainer) {
    _rTrans = rect;
    txtTitle = title;
    _transSubItemContainer = subItemContainer;
}

void UIMainMenuShopItem::Setup(PowerType type) {
    const ConfigShop::Rows* rows = ConfigManager::ConfigShop().GetListByType(type);
    if (!rows || rows->empty()) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    // The text key is the kind's enum number, so renumbering PowerType changes which title a
    // section gets.
    if (txtTitle)
        txtTitle->SetText(
            LingoLocalizationManager::GetString(std::to_string(static_cast<int>(type)), LocalizationCategory::NONE));
    // Counted before the loop adds cards, so it parts old cards from new ones. With 2 cards and 4
    // rows, cards 2 and 3 are built; with 5 cards and 3 rows, none is built and cards 3 and 4 are
    // hidden below.
    const std::size_t made = _lstSubItems.size();
    for (std::size_t i = 0; i < rows->size(); ++i) {
        if (i >= made) {
            if (!_transSubItemContainer) return;
            _lstSubItems.emplace_back(UIMainMenuShopSubItem::BuildTemplate(_transSubItemContainer.Get()));
        }
        if (UIMainMenuShopSubItem* offer = _lstSubItems[i].Get()) {
            offer->Setup(*(*rows)[i]);
            offer->gameObject()->SetActive(true);
        }
    }
    for (std::size_t i = rows->size(); i < made; ++i)
        if (UIMainMenuShopSubItem* offer = _lstSubItems[i].Get()) offer->gameObject()->SetActive(false);
    // The grid first: the section's height follows from the grid's.
    if (host::Transform* offers = _transSubItemContainer.Get())
        if (auto* grid = offers->gameObject()->GetComponent<host::RectTransform>())
            host::LayoutRebuilder::ForceRebuildLayoutImmediate(*grid);
    if (_rTrans) host::LayoutRebuilder::ForceRebuildLayoutImmediate(*_rTrans);
}

void UIMainMenuShopItem::RegisterTemplate(host::Templates& templates) {
    templates.Register(std::string(kTemplateName), [] {
        const host::Color ink{0x4A / 255.0f, 0x34 / 255.0f, 0x26 / 255.0f};
        host::GameObject* root = host::DefaultControls::CreateUIObject(kTemplateName);
        root->AddComponent<host::LoopListItem>();
        auto* rect = root->GetComponent<host::RectTransform>();
        rect->SetSizeDelta({492, 100});
        auto* column = root->AddComponent<host::VerticalLayoutGroup>();
        column->SetSpacing(8);
        // Children keep their own heights: with one row of offers the column is 40 + 8 + 196 = 244
        // high, and the fitter gives the section that height in place of the initial 100.
        column->SetChildControlHeight(false);
        column->SetChildForceExpandHeight(false);
        root->AddComponent<host::ContentSizeFitter>()->SetVerticalFit(host::ContentSizeFitter::FitMode::PreferredSize);

        host::Text* title = host::DefaultControls::CreateText("TxtTitle", root->transform());
        title->SetFontSize(28);
        title->SetColor(ink);
        title->SetAlignment(host::TextAnchor::MiddleLeft);
        title->GetComponent<host::RectTransform>()->SetSizeDelta({492, 40});

        host::GameObject* offers = host::DefaultControls::CreateUIObject("Offers", root->transform());
        auto* grid = offers->AddComponent<host::GridLayoutGroup>();
        // Three columns take 3 * 136 + 2 * 16 = 440 of the 492 width. Four offers need two rows, 2
        // * 196 + 16 = 408 high.
        grid->SetCellSize({136, 196});
        grid->SetSpacing({16, 16});
        grid->SetConstraint(host::GridLayoutGroup::Constraint::FixedColumnCount);
        grid->SetConstraintCount(3);
        grid->SetChildAlignment(host::TextAnchor::UpperCenter);  // three cards centred under the title
        offers->AddComponent<host::ContentSizeFitter>()->SetVerticalFit(
            host::ContentSizeFitter::FitMode::PreferredSize);
        offers->GetComponent<host::RectTransform>()->SetSizeDelta({492, 196});

        root->AddComponent<UIMainMenuShopItem>()->Bind(rect, title, offers->transform());
        return root;
    });
}

}  // namespace velmo
