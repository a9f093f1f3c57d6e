#pragma once
// QdnManageAdInterface: the mini-game platform's ad slot factory, handed to QdnControl by the platform's
// channel integration. It must answer the same slot for a type every time (the controller asks twice in a
// row: once to hand over the show's data, once to show), or none for a type it does not serve.

#include <memory>

#include "publisher-sdk/WEBGL/QdnAdType.h"

namespace VeySDK {

class QdnAdInterface;

class QdnManageAdInterface {
public:
    virtual ~QdnManageAdInterface() = default;
    virtual std::shared_ptr<QdnAdInterface> QdnAd(QdnAdType type) = 0;
};

}  // namespace VeySDK
