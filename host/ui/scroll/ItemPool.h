#pragma once
// ItemPool: the item views of a virtualised list, pooled by template name. A view whose item leaves the
// view is parked here (and switched off at the next Settle, so a view handed straight out again never
// blinks through a disable and enable); asking for a template takes a parked view of that template before a
// new one is built, so a list makes only as many views of each template as it ever shows at once.
//
//   LoopListItem* view = pool.Take("RoomCard", content);   // parked or new, active, under content

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Ref.h"

namespace host {

class LoopListItem;
class Transform;

class ItemPool {
public:
    // A parked view of the template, or a new one built by name (Object::Instantiate); the view is active
    // and a child of the parent. nullptr (and the template system's error line) for an unknown name.
    LoopListItem* Take(std::string_view templateName, Transform* parent);
    // Parks the view in the pool of its template.
    void Give(LoopListItem* view);
    // Switches off the parked views.
    void Settle();

    // Views built so far, and parked now for one template.
    int created() const { return created_; }
    int parked(std::string_view templateName) const;
    int parkedTotal() const;
    // Destroys every parked view.
    void Clear();

private:
    std::map<std::string, std::vector<Ref<LoopListItem>>, std::less<>> parked_;
    int created_ = 0;
};

}  // namespace host
