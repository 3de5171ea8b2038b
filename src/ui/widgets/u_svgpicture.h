#pragma once
// A picture from the icon set drawn as large as the widget allows, keeping its proportions and
// centred: artwork that grows and shrinks with the window.

#include <QString>
#include <QWidget>

class QSvgRenderer;

class TSvgPicture : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString image READ Image WRITE SetImage)
public:
    explicit TSvgPicture(QWidget* _parent = nullptr);
    ~TSvgPicture() override;

    QString Image() const { return m_image; }
    // _name: the icon's name without ".svg" ("interfaces_overview").
    void SetImage(const QString& _name);
    // The name uic writes for the property.
    void setImage(const QString& _name) { SetImage(_name); }
    // The rectangle the picture takes in the widget now.
    QRectF PictureRect() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* _event) override;

private:
    QString m_image;
    QSvgRenderer* m_renderer;
};
