#pragma once

#include <QLineEdit>

// The application's text field: no frame, the stretched picture "tf_bg"
// behind the text ("tf_bg_disabled" while disabled), the text indented by 20
// points and the clear button "tf_clearbtn" in a 53-point area at its right
// end. A disabled field ignores touches, like every disabled control.
class StoryTextField : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr int textIndent = 20;
    static constexpr int clearButtonArea = 53;
    static constexpr int capInset = 7;

    explicit StoryTextField(QWidget *parent = nullptr);

    // The background picture shown now.
    QString backgroundPictureName() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
};
