#pragma once

#include "toolkit/QJBasePopup.h"

namespace zivrel {

/// A question with one to three buttons, in a window that grows to fit its text. After `create`, call one of the
/// `init`s with arguments, add the box to a scene and start its show.
class QJMsgbox : public Creatable<QJMsgbox, QJBasePopup> {
public:
    enum class Type {
        YesNoJapanese = 0,
        YesNo = 1,
        OkCancel = 2,
        TwoSideBySide = 3,
        TwoStacked = 4,
        ThreeStacked = 5,
        One = 6,
        Ok = 7,
    };

    /// Hears the pressed button's number, counted from 1 and from the left or the bottom.
    using Listener = std::function<void(QJMsgbox*, int button)>;

    bool init() override;
    void init(Type type, const std::string& title, const std::string& message);

    /// `boldButton` is a button's number, or 0 for none.
    void init(Type type, const std::string& title, const std::string& message, int boldButton,
              const std::vector<std::string>& labels);

    void addTouchEventListener(Listener listener) { listener_ = std::move(listener); }
    void buttonTaped(int number);

private:
    void addFixedLabels();
    void initPop();
    void initMenu();
    void addButton(int number, Vec2 position, int pictureFamily);
    void initMsg();
    int buttonRows() const;

    std::string title_;
    std::string message_;
    std::vector<std::string> labels_;
    Type type_ = Type::YesNoJapanese;
    int boldButton_ = 0;
    Listener listener_;
};

}  // namespace zivrel
