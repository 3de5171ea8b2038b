/*
 * Draws the device's WAN and LAN texts and both ends of the three mappings into fixed boxes of the
 * NAT artwork, each text shrunk to fit its box. SetDevice and SetMapping only store texts and ask
 * for a repaint. ShowMapList sizes the text list beside the picture to its widest line.
 */
#include "widgets/u_natpicture.h"

#include <QPainter>
#include <QPlainTextEdit>

namespace {
// Places of the texts on the artwork (nat_mapping.svg, 800 × 240).
constexpr double kArtWidth = 800.0;
const QRectF kDeviceWAN(302, 48, 196, 52);
const QRectF kDeviceLAN(302, 164, 196, 52);
const QRectF kWANBox[3] = {{16, 36, 212, 52}, {16, 106, 212, 52}, {16, 176, 212, 52}};
const QRectF kLANBox[3] = {{572, 36, 212, 52}, {572, 106, 212, 52}, {572, 176, 212, 52}};
} // namespace

TNatPicture::TNatPicture(QWidget* _parent) : TSvgPicture(_parent)
{
    SetImage(QStringLiteral("nat_mapping"));
    // Half the artwork's 800 × 240.
    setMinimumSize(400, 120);
}

void TNatPicture::SetDevice(const QString& _wan, const QString& _lan)
{
    wan = _wan;
    lan = _lan;
    update();
}

void TNatPicture::SetMapping(int _k, const QString& _wan, const QString& _lan)
{
    // An index outside 0..2 is ignored without a repaint.
    if (_k < 0 || _k >= 3)
        return;
    wans[size_t(_k)] = _wan;
    lans[size_t(_k)] = _lan;
    update();
}

void TNatPicture::paintEvent(QPaintEvent* _event)
{
    TSvgPicture::paintEvent(_event);
    const QRectF pic = PictureRect();
    if (pic.isEmpty())
        return;
    // Both axes use the width ratio, so the boxes stay on the artwork only while PictureRect keeps
    // the artwork's proportions.
    const double scale = pic.width() / kArtWidth;
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    auto place = [&](const QRectF& _art, const QString& _text, const QColor& _colour) {
        const QRectF r(pic.left() + _art.left() * scale, pic.top() + _art.top() * scale, _art.width() * scale,
                       _art.height() * scale);
        // Windows line ends become one break each, so the line count below counts each line once.
        const QString text = QString(_text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const int lines = int(text.count(QLatin1Char('\n'))) + 1;
        // As large as the box allows, never larger than the picture's own lettering.
        QFont f = font();
        // Three lines at scale 1 start at min(15, 13.3) = 13 px. The size then drops one pixel at
        // a time until the widest line fits the box less a scaled 8 px margin and all lines fit
        // its height, or until 6 px is reached.
        double px = std::min(15.0, 40.0 / lines) * scale;
        f.setPixelSize(std::max(6, int(px)));
        QFontMetricsF fm(f);
        while (f.pixelSize() > 6) {
            double widest = 0;
            for (const QString& l : text.split(QLatin1Char('\n')))
                widest = std::max(widest, fm.horizontalAdvance(l));
            if (widest <= r.width() - 8 * scale && fm.lineSpacing() * lines <= r.height())
                break;
            f.setPixelSize(f.pixelSize() - 1);
            fm = QFontMetricsF(f);
        }
        p.setFont(f);
        p.setPen(_colour);
        p.drawText(r, Qt::AlignCenter, text);
    };
    const QColor dark(0x22, 0x31, 0x3f);
    place(kDeviceWAN, wan, dark);
    place(kDeviceLAN, lan, dark);
    for (int k = 0; k < 3; ++k) {
        place(kWANBox[k], wans[size_t(k)], dark);
        place(kLANBox[k], lans[size_t(k)], dark);
    }
}

void ShowMapList(QPlainTextEdit* _list, const QStringList& _lines)
{
    _list->setPlainText(_lines.join(QLatin1Char('\n')));
    int widest = 0;
    for (const QString& l : _lines)
        widest = std::max(widest, _list->fontMetrics().horizontalAdvance(l));
    _list->setMinimumWidth(widest + 2 * _list->frameWidth() + 16);
}
