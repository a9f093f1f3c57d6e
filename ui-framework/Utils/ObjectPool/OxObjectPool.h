#pragma once
// OxObjectPool<T>: instances of one template kept for reuse, switched off and on instead of destroyed.
// An instance is either handed out (active) or ready (inactive, on a stack: the last returned is the
// first handed out). The pool never destroys anything; an instance destroyed elsewhere is skipped.
//
//   OxObjectPool<Smoke> smokes("Smoke", effectsRoot);
//   host::Ref<Smoke> smoke = smokes.Get();
//   ...
//   smokes.Remove(smoke);

#include <string>
#include <utility>
#include <vector>

#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "ui-framework/Utils/OxUtils.h"

namespace tarn::utils {

template <class T>
class OxObjectPool {
public:
    // New instances are built from the template under the container. Preloads start ready, pushed in
    // list order.
    OxObjectPool(std::string templateName, host::Ref<host::Transform> container, std::vector<host::Ref<T>> preloads = {})
        : template_(std::move(templateName)), _container(container) {
        for (const host::Ref<T>& obj : preloads) {
            if (!obj) continue;
            _allObjs.push_back(obj);
            obj->gameObject()->SetActive(false);
            _inActiveObjs.push_back(obj);
        }
    }

    // A ready instance, or a new one; none when there is no template to build from.
    host::Ref<T> Get() {
        host::Ref<T> obj;
        while (!obj && !_inActiveObjs.empty()) {
            obj = _inActiveObjs.back();
            _inActiveObjs.pop_back();
        }
        if (!obj) {
            obj = OxUtils::InstantiateObject<T>(template_, _container.Get());
            if (!obj) return nullptr;
            _allObjs.push_back(obj);
        }
        obj->gameObject()->SetActive(true);
        return obj;
    }

    // Makes a handed-out instance ready again, under the container at its world placement.
    void Remove(const host::Ref<T>& obj) {
        if (!obj) return;
        obj->transform()->SetParent(_container.Get(), true);
        obj->gameObject()->SetActive(false);
        _inActiveObjs.push_back(obj);
    }

    // Makes every handed-out instance ready again, where it stands.
    void RemoveAll() {
        for (const host::Ref<T>& obj : _allObjs) {
            if (!obj || !obj->gameObject()->activeSelf()) continue;
            obj->gameObject()->SetActive(false);
            _inActiveObjs.push_back(obj);
        }
    }

    const std::vector<host::Ref<T>>& allObjs() const { return _allObjs; }
    std::size_t readyCount() const { return _inActiveObjs.size(); }

private:
    std::string template_;
    host::Ref<host::Transform> _container;
    std::vector<host::Ref<T>> _allObjs;
    std::vector<host::Ref<T>> _inActiveObjs;
};

}  // namespace tarn::utils
