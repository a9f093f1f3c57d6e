/*
 * Exercises a font swap done in two steps: the texts under a root are first sorted into those with
 * the old font and the rest, then the first group is given the new font. Sorting has to come
 * before changing, as the change works on the lists the sort left behind.
 */
#include "game/Scripts/Cheat/Cheat_ChangeFontGly.h"

#include <gtest/gtest.h>

#include "host/core/GameObject.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

class Cheat_ChangeFontGlyTest : public host::testing::EngineTest {
protected:
    host::Text* TextIn(host::Transform* parent, const char* font) {
        host::Text* text = host::DefaultControls::CreateText("Text", parent);
        text->SetFont(host::Font(font));
        return text;
    }
};

TEST_F(Cheat_ChangeFontGlyTest, SortsEveryTextBelowTheRootHiddenOnesTooAndChangesOnlyTheOldFontsOnes) {
    host::GameObject* root = host::DefaultControls::CreateUIObject("Root", nullptr);
    host::Text* own = TextIn(root->transform(), "Old");
    host::GameObject* hidden = host::DefaultControls::CreateUIObject("Hidden", root->transform());
    host::Text* deep = TextIn(hidden->transform(), "Old");
    // Switched off before the sort, so its text is counted only if the search also enters inactive
    // objects.
    hidden->SetActive(false);
    host::Text* other = TextIn(root->transform(), "Other");

    auto* tool = host::GameObject::Create("Tool")->AddComponent<Cheat_ChangeFontGly>();
    // Set before sorting, which compares against it to choose the list.
    tool->_oldFont = host::Font("Old");
    tool->UpdateGlyFromRoot(root);
    EXPECT_EQ(tool->OldFontTexts().size(), 2u);
    EXPECT_EQ(tool->OtherTexts().size(), 1u);

    // With no new font set, the call logs the reason and leaves the fonts alone.
    tool->ChangeFont();
    EXPECT_EQ(log->Texts().back(), "new font is null");
    EXPECT_EQ(own->font(), host::Font("Old"));

    tool->_newFont = host::Font("New");
    tool->ChangeFont();
    EXPECT_EQ(log->Texts().back(), "Change font success. ");
    EXPECT_EQ(own->font(), host::Font("New"));
    EXPECT_EQ(deep->font(), host::Font("New"));
    EXPECT_EQ(other->font(), host::Font("Other"));

    // Empties both lists; the fonts already changed are not part of what is checked here.
    tool->Reset();
    EXPECT_TRUE(tool->OldFontTexts().empty());
    EXPECT_TRUE(tool->OtherTexts().empty());
}

}  // namespace
}  // namespace velmo
