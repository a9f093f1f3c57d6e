/*
 * Ties one badge object to one code; with a single code no value is stored, and each call from the
 * hub sets the badge directly.
 */
#include "game/Scripts/Notice/UINoticeItem.h"

#include "game/Scripts/Notice/NoticeManager.h"
#include "host/core/Debug.h"
#include "host/text/Format.h"
#include "kit/ConfigSystem/CellConverter.h"

namespace velmo {

void UINoticeItem::Start() {
    if (_objNotice) _objNotice->SetActive(false);
    if (!NoticeManager::IsInstanceValid()) {
        host::Debug::LogError(
            host::Format("Notice Error: {0} ??? NoticeManager does not exist", CellConverter::KeyText(_notice)));
        // There is no later retry: a hub created after this point is not subscribed to.
        return;
    }
    NoticeManager::Instance()->RegisterNotice(_notice, this, [this](Notice n, int v) { UpdateNotice(n, v); });
}

void UINoticeItem::OnDestroy() {
    // Nothing once the hub is gone, also while the engine shuts down.
    NoticeManager* hub = NoticeManager::IsInstanceValid() ? NoticeManager::Instance() : nullptr;
    // Looks the subscription up by code and owner, so _notice must still be the code used in
    // Start.
    if (hub) hub->UnregisterNotice(_notice, this);
}

void UINoticeItem::UpdateNotice(Notice /*notice*/, int value) {
    if (_objNotice) _objNotice->SetActive(value > 0);
}

}  // namespace velmo
