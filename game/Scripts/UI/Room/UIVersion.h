#pragma once
// UIVersion: a text that shows the application's version once it first runs.

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace host {
class Text;
}

namespace velmo {

class UIVersion : public host::Behaviour {
public:
    // Template data: the text (the one on this object when not set).
    void SetText(host::Text* text);

protected:
    void Start() override;

private:
    host::Ref<host::Text> text_;
};

}  // namespace velmo
