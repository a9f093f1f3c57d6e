#pragma once
// Cheat_ChangeFontGly: a developer's tool for trying another font on a screen. UpdateGlyFromRoot sorts the
// text components of a root and everything below it, hidden ones too, by whether they use the old font;
// ChangeFont gives the ones that do the new font. Reset empties both lists.
//
//   tool->_oldFont = host::Font("Regular");
//   tool->_newFont = host::Font("Rounded");
//   tool->UpdateGlyFromRoot(panel);
//   tool->ChangeFont();   // "Change font success. "

#include <optional>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/ui/Font.h"

namespace host {
class GameObject;
class Text;
}  // namespace host

namespace velmo {

class Cheat_ChangeFontGly : public host::Behaviour {
public:
    std::optional<host::Font> _oldFont;
    std::optional<host::Font> _newFont;

    void UpdateGlyFromRoot(host::GameObject* root);
    void ChangeFont();
    void Reset();

    const std::vector<host::Ref<host::Text>>& OldFontTexts() const { return oldFontTexts_; }
    const std::vector<host::Ref<host::Text>>& OtherTexts() const { return otherTexts_; }

private:
    std::vector<host::Ref<host::Text>> oldFontTexts_;
    std::vector<host::Ref<host::Text>> otherTexts_;
};

}  // namespace velmo
