#pragma once

#include <map>
#include <string>

#include "engine/Node.h"
#include "qo/Style.h"

namespace qo {

/// A node with a style and a line of text, anchored at its centre. It takes the size of its style, or else
/// of its image, or else of its text. Its touches are raised on the global event set.
class Widget : public engine::Node {
public:
    virtual std::string_view getTypeName() const = 0;

    /// A disabled widget still catches touches, but is never clicked.
    bool getEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

    /// The empty text if the parameter is not set.
    std::string getParam(const std::string& name) const;
    void setParam(const std::string& name, std::string value) { params_[name] = std::move(value); }

    void setText(const std::string& text);

    std::function<void()> onClick;

    bool catchesTouches() const override { return touchEnabled_; }
    bool onTouch(const engine::Touch& touch) override;

protected:
    Widget(const Style& style, bool touchEnabled);

    const Style& style() const { return style_; }
    void draw(const engine::Canvas& canvas) const override;
    /// What a click does to the widget itself, before anyone hears of it.
    virtual void clicked() {}

private:
    Style style_;
    bool enabled_ = true;
    bool touchEnabled_;
    std::map<std::string, std::string> params_;
    std::string text_;
    std::shared_ptr<platform::Picture> image_;
    std::shared_ptr<platform::Picture> textPicture_;
};

class Label : public Widget {
public:
    static constexpr std::string_view kTypeName = "Label";
    explicit Label(const Style& style) : Widget(style, false) {}
    std::string_view getTypeName() const override { return kTypeName; }
};

class Button : public Widget {
public:
    static constexpr std::string_view kTypeName = "Button";
    explicit Button(const Style& style) : Widget(style, true) {}
    std::string_view getTypeName() const override { return kTypeName; }
};

/// Takes no touches unless it is told to.
class Picturebox : public Widget {
public:
    static constexpr std::string_view kTypeName = "Picturebox";
    explicit Picturebox(const Style& style) : Widget(style, false) {}
    std::string_view getTypeName() const override { return kTypeName; }
};

/// A click checks it, or clears it again.
class Checkbox : public Widget {
public:
    static constexpr std::string_view kTypeName = "Checkbox";
    explicit Checkbox(const Style& style) : Widget(style, true) {}
    std::string_view getTypeName() const override { return kTypeName; }

    bool isChecked() const { return checked_; }
    void setChecked(bool checked) { change(checked_, checked); }

protected:
    void draw(const engine::Canvas& canvas) const override;
    void clicked() override { setChecked(!checked_); }

private:
    bool checked_ = false;
};

/// A click checks it and clears the other radio buttons of its parent.
class RadioButton : public Checkbox {
public:
    static constexpr std::string_view kTypeName = "RadioButton";
    using Checkbox::Checkbox;
    std::string_view getTypeName() const override { return kTypeName; }

protected:
    void clicked() override;
};

/// Shows one of its children at a time.
class StateContainer : public Widget {
public:
    static constexpr std::string_view kTypeName = "StateContainer";
    explicit StateContainer(const Style& style) : Widget(style, true) {}
    std::string_view getTypeName() const override { return kTypeName; }

    void setState(std::size_t childIndex);
};

class ProgressBar : public Widget {
public:
    static constexpr std::string_view kTypeName = "ProgressBar";
    explicit ProgressBar(const Style& style) : Widget(style, false) {}
    std::string_view getTypeName() const override { return kTypeName; }

    /// From 0 to 1.
    void setProgress(float progress) { change(progress_, progress); }

protected:
    void draw(const engine::Canvas& canvas) const override;

private:
    float progress_ = 0;
};

}  // namespace qo
