/*
 * Lays out one toast and runs its life. Show walks the elements in order, takes a pooled text line
 * or icon for each, restarts that entry's fade and moves it to its place in the row. Entries left
 * over from a longer earlier toast are then hidden, and the whole toast starts to rise. The end of
 * the rise, not of the fades, hands the toast back to its manager, or just deactivates it when the
 * manager is gone.
 */
#include "ui-framework/UI/Scripts/UIAlert/UIAlertItem.h"

#include <algorithm>

#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/core/Transform.h"
#include "host/tween/Tweens.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/ui/UITweens.h"

namespace tarn::ui {

namespace {

// The pooled entry at `index`, or a new copy of the template under the container when there is none.
template <class T>
T* ReuseOrCopy(std::vector<host::Ref<T>>& pool, std::size_t index, const host::Ref<T>& original,
               const host::Ref<host::Transform>& container) {
    // A slot whose object has been destroyed tests false and is refilled in place below, so the
    // entries after it keep their index.
    if (index < pool.size() && pool[index]) return pool[index].Get();
    if (!original || !container) return nullptr;
    host::GameObject* copy = host::Object::Instantiate(original->gameObject(), container.Get());
    T* made = copy ? copy->GetComponent<T>() : nullptr;
    if (index < pool.size())
        pool[index] = host::Ref<T>(made);
    else
        pool.push_back(host::Ref<T>(made));
    return made;
}

// Hides the entries this toast did not use; without it a two-line toast reused for one line would
// still show its old second line.
template <class T>
void HideFrom(std::vector<host::Ref<T>>& pool, std::size_t used) {
    for (std::size_t i = used; i < pool.size(); ++i)
        if (T* entry = pool[i].Get()) entry->gameObject()->SetActive(false);
}

}  // namespace

host::Text* UIAlertItem::TextLine(std::size_t index) {
    return ReuseOrCopy(textLines_, index, AlertMessage, Container);
}

host::Image* UIAlertItem::Icon(std::size_t index) {
    return ReuseOrCopy(icons_, index, AlertIcon, Container);
}

void UIAlertItem::Show(float alertTimeShow, float startPositionY, AlertType type,
                       const std::vector<UIAlertManager::AlertElement>& data) {
    std::size_t textsUsed = 0;
    std::size_t iconsUsed = 0;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const auto* text = std::get_if<std::string>(&data[i]);
        const auto* sprite = std::get_if<host::Ref<host::Sprite>>(&data[i]);
        host::Graphic* placed = nullptr;
        if (text && !text->empty()) {
            if (host::Text* line = TextLine(textsUsed++)) {
                line->gameObject()->SetActive(true);
                line->SetText(*text);
                // The colour must be set before StartFade, which reads it back and replaces its
                // alpha with 1.
                line->SetColor(type == AlertType::Error ? AlertErrorColor : AlertNormalColor);
                placed = line;
            }
        } else if (sprite && *sprite) {
            if (host::Image* icon = Icon(iconsUsed++)) {
                icon->gameObject()->SetActive(true);
                icon->SetSprite(*sprite);
                placed = icon;
            }
        } else {
            host::Debug::LogError("[Show Alert] Wrong data");
            continue;
        }
        if (!placed) continue;
        StartFade(placed, alertTimeShow);
        // Reused entries still stand where the last toast put them, so each is moved to its
        // element's index.
        placed->transform()->SetSiblingIndex(static_cast<int>(i));
    }
    HideFrom(textLines_, textsUsed);
    HideFrom(icons_, iconsUsed);
    // The toast's own box, when it has one, fades with what it holds.
    if (auto* box = GetComponent<host::Graphic>()) StartFade(box, alertTimeShow);

    host::Transform* self = transform();
    // A rise still running from an earlier Show would pull against the new one.
    host::Tweens::Kill(self);
    self->SetLocalPosition({0, startPositionY, 0});
    // The callback holds a reference instead of `this`, so a toast destroyed while rising is
    // noticed and left alone.
    host::Ref<UIAlertItem> item(this);
    host::Tweens::LocalMove(self, {0, startPositionY + MOVE_HEIGHT, 0}, alertTimeShow)
        .SetEase(host::Ease::Linear)
        .OnComplete([item] {
            if (!item) return;
            if (UIAlertManager* manager = item->Manager.Get())
                manager->EnqueueAlertItem(item.Get());
            else
                item->gameObject()->SetActive(false);
        });
}

// Restarts the one-second fade to transparent. A reused graphic was left at alpha 0 by its last
// fade, so alpha goes back to 1 first, after any old fade is killed. The delay puts the fade at
// the end of the toast's life: 2 s gives a delay of 1 s, while 1 s or less gives no delay.
void UIAlertItem::StartFade(host::Graphic* graphic, float alertTimeShow) {
    host::Tweens::Kill(graphic);
    host::Color color = graphic->color();
    color.a = 1;
    graphic->SetColor(color);
    host::UITweens::Fade(graphic, 0, 1)
        .SetDelay(std::max(0.0f, alertTimeShow - 1))
        .SetEase(host::Ease::OutExpo);
}

}  // namespace tarn::ui
