// A one-line text field with the platform's keyboard.
//
// Headless, the keyboard is simulated: a tap on the box (a touch that
// begins and ends inside it) or touchDownAction() opens it; typeText()
// stands for the user typing, pressReturn() for the return key, and
// closeKeyboard() for the keyboard going away. The delegate hears, in
// order: editing did begin when the keyboard opens; text changed for each
// change of the text while open; return when the return key is pressed;
// editing did end when the keyboard closes (the return key closes it after
// telling return). setText() by code tells nothing.
//
// The text is cut to the maximum length (in characters, UTF-8) when one is
// set. The box shows its text, or the placeholder when the text is empty,
// over the background of its state (normal, pressed while the keyboard is
// open, disabled); backgrounds are nine-patch sprites sized to the box.
#pragma once

#include "engine/Node.h"
#include "engine/TouchDelegate.h"

#include <string>

namespace engine {

class EditBox;
class LabelTTF;
class NinePatchSprite;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* box) {}
    virtual void editBoxEditingDidEnd(EditBox* box) {}
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) {}
    virtual void editBoxReturn(EditBox* box) {}
};

enum class EditBoxInputMode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };
enum class EditBoxInputFlag { Password, Sensitive, InitialCapsWord, InitialCapsSentence, InitialCapsAllCharacters };
enum class KeyboardReturnType { Default, Done, Send, Search, Go };

class EditBox : public Node, public TouchDelegate {
public:
    static constexpr int kDefaultTouchPriority = -128;

    ~EditBox() override;

    // pressed and disabled may be null (the normal background is used).
    static EditBox* create(const Size& size, NinePatchSprite* normal, NinePatchSprite* pressed = nullptr,
                           NinePatchSprite* disabled = nullptr);
    bool initWithSize(const Size& size, NinePatchSprite* normal, NinePatchSprite* pressed, NinePatchSprite* disabled);

    const std::string& getText() const { return m_text; }
    void setText(const std::string& text);
    const std::string& getPlaceHolder() const { return m_placeholder; }
    void setPlaceHolder(const std::string& text);
    void setFontColor(const Color3B& color);
    const Color3B& getFontColor() const { return m_fontColor; }
    void setPlaceholderFontColor(const Color3B& color);
    const Color3B& getPlaceholderFontColor() const { return m_placeholderColor; }
    void setFont(const std::string& fontName, float size);
    // 0 or less: unlimited.
    void setMaxLength(int characters);
    int getMaxLength() const { return m_maxLength; }
    void setInputMode(EditBoxInputMode mode) { m_inputMode = mode; }
    EditBoxInputMode getInputMode() const { return m_inputMode; }
    void setInputFlag(EditBoxInputFlag flag) { m_inputFlag = flag; }
    EditBoxInputFlag getInputFlag() const { return m_inputFlag; }
    void setReturnType(KeyboardReturnType type) { m_returnType = type; }
    KeyboardReturnType getReturnType() const { return m_returnType; }
    // Not owned.
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return m_delegate; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // The keyboard --------------------------------------------------------------
    bool isKeyboardOpen() const { return m_open; }
    // Opens the keyboard (nothing when disabled or already open).
    void touchDownAction();
    // The user types: appends text (cut to the maximum length). Nothing
    // while the keyboard is closed.
    void typeText(const std::string& text);
    // The user replaces the whole text (for example by erasing it).
    void replaceTypedText(const std::string& text);
    void pressReturn();
    void closeKeyboard();

    bool onTouchBegan(Touch* touch, TouchEvent* event) override;
    void onTouchEnded(Touch* touch, TouchEvent* event) override;
    void onEnter() override;
    void onExit() override;
    void setContentSize(const Size& size) override;

private:
    void changeTypedText(const std::string& text);
    void refresh();
    std::string limited(const std::string& text) const;
    bool hit(Touch* touch) const;

    std::string m_text, m_placeholder;
    Color3B m_fontColor{255, 255, 255}, m_placeholderColor{128, 128, 128};
    int m_maxLength = 0;
    EditBoxInputMode m_inputMode = EditBoxInputMode::Any;
    EditBoxInputFlag m_inputFlag = EditBoxInputFlag::InitialCapsAllCharacters;
    KeyboardReturnType m_returnType = KeyboardReturnType::Default;
    EditBoxDelegate* m_delegate = nullptr;
    bool m_enabled = true;
    bool m_open = false;
    NinePatchSprite* m_backgrounds[3] = {}; // children: normal, pressed, disabled
    LabelTTF* m_label = nullptr;            // child
};

} // namespace engine
