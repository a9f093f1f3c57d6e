/*
 * Keeps item views for reuse, grouped by template name. Take hands out a parked view or, when none
 * is left, instantiates the template; Give parks a view but leaves its object active. Settle then
 * deactivates what is still parked, so a view given and taken again before Settle is not switched
 * off and on.
 */
#include "host/ui/scroll/ItemPool.h"

#include "host/core/GameObject.h"
#include "host/ui/scroll/LoopListItem.h"

namespace host {

LoopListItem* ItemPool::Take(std::string_view templateName, Transform* parent) {
    if (auto it = parked_.find(templateName); it != parked_.end()) {
        auto& views = it->second;
        while (!views.empty()) {
            LoopListItem* view = views.back().Get();
            views.pop_back();
            // A parked view may have been destroyed by someone else meanwhile.
            if (!view || view->IsBeingDestroyed()) continue;
            if (view->transform()->parent() != parent) view->transform()->SetParent(parent, false);
            if (!view->gameObject()->activeSelf()) view->gameObject()->SetActive(true);
            return view;
        }
    }
    GameObject* go = Object::Instantiate(templateName, parent, false);
    if (!go) return nullptr;
    LoopListItem* view = go->GetComponent<LoopListItem>();
    if (!view) view = go->AddComponent<LoopListItem>();
    // Give parks the view under this name, so it has to be set before the view is handed out.
    view->templateName_ = std::string(templateName);
    if (!go->activeSelf()) go->SetActive(true);
    ++created_;
    return view;
}

void ItemPool::Give(LoopListItem* view) {
    if (!view || view->IsBeingDestroyed()) return;
    view->itemIndex_ = -1;
    auto it = parked_.find(view->templateName());
    if (it == parked_.end())
        it = parked_.emplace(view->templateName(), std::vector<Ref<LoopListItem>>{}).first;
    it->second.emplace_back(view);
}

void ItemPool::Settle() {
    for (auto& [name, views] : parked_)
        for (auto& ref : views)
            if (LoopListItem* view = ref.Get(); view && view->gameObject()->activeSelf())
                view->gameObject()->SetActive(false);
}

int ItemPool::parked(std::string_view templateName) const {
    auto it = parked_.find(templateName);
    // Counts entries, including views destroyed since they were parked, as Take drops those only
    // when it meets them.
    return it == parked_.end() ? 0 : static_cast<int>(it->second.size());
}

int ItemPool::parkedTotal() const {
    int n = 0;
    for (const auto& [name, views] : parked_) n += static_cast<int>(views.size());
    return n;
}

void ItemPool::Clear() {
    // Reaches parked views only; those handed out by Take live on and can still be given back.
    for (auto& [name, views] : parked_)
        for (auto& ref : views)
            if (LoopListItem* view = ref.Get()) Object::Destroy(view->gameObject());
    parked_.clear();
}

}  // namespace host
