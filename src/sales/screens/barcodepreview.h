#pragma once
// A bar-code preview on a screen: the Code 39 bars of the text it holds, drawn from the same
// vectors the labels print (capitals: Code 39 has no lower case). Read by screen readers as
// its caption followed by the text.
#include <QWidget>

namespace sales {

class BarcodePreview : public QWidget {
    Q_OBJECT
public:
    BarcodePreview(const QString &name, const QString &caption, QWidget *parent);
    void setText(const QString &text);
    QString text() const { return m_text; }
    // Whether the bars stand for the text (false for an empty text or one Code 39 cannot hold).
    bool hasBars() const;
    QSize sizeHint() const override { return {180, 48}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    QString m_text;
};

}  // namespace sales
