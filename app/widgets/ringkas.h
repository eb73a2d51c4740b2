#pragma once
// Short texts of the kit: one line cut with an ellipsis, two lines, or one
// line left to overflow; and the optical lift of IBM Plex text.
#include "widgets/kit.h"

#include <QMargins>
#include <QWidget>

// A painted text. Never rich text: whatever it is given is shown as is.
class Teks : public QWidget {
    Q_OBJECT
public:
    // ringkasan: one line cut like satuBaris on purpose, not reported as
    // cut: a free text whose whole is one click away (see lukisRingkasan),
    // or a code or name in a row of one height. While cut, the whole text
    // is its tooltip (else the tooltip of what it sits on shows).
    enum class Mode { satuBaris, duaBaris, lepas, ringkasan };

    Teks(QString teks, kit::Gaya gaya, Qt::Alignment rata = Qt::AlignLeft,
        Mode mode = Mode::satuBaris, QWidget* parent = nullptr);

    const QString& teks() const { return _teks; }
    const kit::Gaya& gaya() const { return _gaya; }
    Mode mode() const { return _mode; }
    void aturTeks(const QString& teks);
    void aturGaya(const kit::Gaya& gaya);
    void aturRata(Qt::Alignment rata);
    // A two-line text wraps over at most n lines, the last cut with an
    // ellipsis; 0: over as many lines as it needs, never cut (a name in a
    // cell whose row grows).
    void aturBarisMaks(int n);
    // A two-line text whose second line is cut on purpose, its whole shown
    // elsewhere (the tooltip of its row): the cut is not reported.
    void aturPotongSengaja(bool sengaja) { _potongSengaja = sengaja; }

    // Height of one line of this style.
    static double tinggiBaris(const kit::Gaya& gaya);
    // Width of the text in this style, unbroken.
    static double lebarTeks(const QString& teks, const kit::Gaya& gaya);
    // Paints one line of text into r (vertically centred, cut with an
    // ellipsis when potong is set).
    static void lukis(QPainter& p, const QRectF& r, const QString& teks, const kit::Gaya& gaya,
        Qt::Alignment rata, bool potong = true);
    // Paints a text on one line of r when it fits, else broken at spaces
    // over two lines centred in r (the second cut when still too long):
    // names in list cells, which are never shortened.
    static void lukisBungkus(QPainter& p, const QRectF& r, const QString& teks, const kit::Gaya& gaya,
        Qt::Alignment rata);
    // Paints a free text whose whole is shown beside the list (a complaint
    // in a row that opens the detail): one line cut with an ellipsis, a
    // summary on purpose, so not reported as a cut text.
    static void lukisRingkasan(QPainter& p, const QRectF& r, const QString& teks, const kit::Gaya& gaya,
        Qt::Alignment rata);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return _mode == Mode::duaBaris; }
    int heightForWidth(int w) const override;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    // The lines at this width; the second is cut with an ellipsis when the
    // text needs more, and what it cut from is put into sisaPotong.
    QStringList barisUntuk(double lebar, QString* sisaPotong = nullptr) const;

    QString _teks;
    kit::Gaya _gaya;
    Qt::Alignment _rata;
    Mode _mode;
    int _jumlahBaris = 1; // lines at the current width (two-line texts)
    int _barisMaks = 2; // the most lines of a two-line text, 0 for no limit
    bool _potongSengaja = false;
    mutable double _lebar = -1; // lebarTeks of the text and style, once known
};

namespace ringkas {

// One line, no wrapping, cut with an ellipsis.
Teks* tx(const QString& teks, const kit::Gaya& gaya, Qt::Alignment rata = Qt::AlignLeft);
// tx aligned right.
Teks* txKanan(const QString& teks, const kit::Gaya& gaya);
// At most two lines, the last cut with an ellipsis; line height of the style,
// else 1.2. A line break of the text starts a new line.
Teks* tx2(const QString& teks, const kit::Gaya& gaya);
// tx2 whose second line is cut on purpose: a name whose whole is the
// tooltip of its row.
Teks* tx2Ringkasan(const QString& teks, const kit::Gaya& gaya);
// One line whose overflow stays visible.
Teks* txLepas(const QString& teks, const kit::Gaya& gaya, Qt::Alignment rata = Qt::AlignLeft);
// One line cut with an ellipsis on purpose, the whole text its tooltip
// while cut: a free text shown whole one click away, a code or a name in a
// row of one height.
Teks* txRingkasan(const QString& teks, const kit::Gaya& gaya, Qt::Alignment rata = Qt::AlignLeft);

} // namespace ringkas

namespace dasar {

// 2 px below IBM Plex Sans text, nothing for other faces: centres Plex text
// optically in boxes of fixed height.
QMargins angkatTeks(const kit::Gaya& gaya);
inline int angkat(const kit::Gaya& gaya) { return angkatTeks(gaya).bottom(); }

} // namespace dasar
