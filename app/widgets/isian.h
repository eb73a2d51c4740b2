#pragma once
// The text box of the kit and the two fields built on it.
//
// Qt's text inputs own their text and focus, so the box is its own text
// controller: the owner reads teks(), sets aturTeks() and moves the focus
// with fokuskan(); the focus widget is editor().
#include "utils/format_isian.h"
#include "widgets/kit.h"
#include "widgets/kit_fwd.h"

#include <QMargins>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QVariantAnimation;

using AksiTeks = std::function<void(const QString&)>;

class KotakIsian : public QWidget {
    Q_OBJECT
public:
    struct Param {
        QString petunjuk{};
        bool galat = false;
        bool sandi = false;
        int tinggi = 26;
        std::optional<kit::Gaya> gaya{};
        Qt::Alignment rata = Qt::AlignLeft;
        QWidget* awalan = nullptr;  // taken over by the box
        QWidget* akhiran = nullptr; // taken over by the box
        QMargins pad{6, 0, 6, 0};
        std::vector<PemformatIsian> formatter{};
        AksiTeks saatUbah{};
        AksiTeks saatKirim{};
        bool autofokus = false;
        double sudut = 2;
        QColor warnaIsi = Qt::white;
        bool kapital = false;
        int baris = 1;
        bool aktif = true;
        int jarakAwalan = 0;
        bool uang = false; // an amount: at least as wide as the largest one (lebarUang)
        // A count typed as digits: shown with its thousands marks
        // ("999.999") while not edited, its bare digits while edited.
        bool ribuan = false;
    };

    explicit KotakIsian(Param p, QWidget* parent = nullptr);
    ~KotakIsian() override;
    // Takes the parameters that may change between redraws (frame, texts,
    // actions, formatters); the layout elements stay those of the start.
    void atur(Param p);

    // The text; a count's bare digits, however it is shown.
    QString teks() const;
    // Sets the text with the cursor collapsed at its end; calls nothing. A
    // text too long for a one-line box shows its start while the box has
    // no focus, whole in its tooltip.
    void aturTeks(const QString& teks);
    // The one-line text is wider than the box.
    bool terpotong() const;
    // The "…" at the end of a cut text is shown (the box has no focus).
    bool elipsisTampil() const;
    // The width of the box that shows teks whole on one line: its frame,
    // padding and the elements before and after the text included.
    int lebarUntuk(const QString& teks) const;
    // lebarUntuk the largest amount a field takes (BatasAngka::maksUang)
    // with its thousands marks.
    int lebarUang() const;
    // Shows another hint while the box is empty.
    void aturPetunjuk(const QString& petunjuk);
    void fokuskan();
    QWidget* editor() const;
    QWidget* awalan() const { return _p.awalan; }
    QWidget* akhiran() const { return _p.akhiran; }
    bool punyaFokus() const;
    QColor warnaBingkai() const { return _bingkai; }

    // The style of the text: the given one, else t(13) from 32 px up, else t(12).
    static kit::Gaya gayaUntuk(const Param& p);
    // Runs the formatters in order (then capitals when asked) on the text of
    // a multi-line box; one-line boxes run them through ValidatorFormat.
    static NilaiIsian format(NilaiIsian v, const std::vector<PemformatIsian>& f, bool kapital);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ubahBanyakBaris();
    // The tooltip of a cut text, and its start shown while unfocused.
    void _tampilAwal();
    void perbaruiBingkai();
    QColor bingkaiTujuan() const;
    // Places the "…" over the end of a cut text while the box has no focus.
    void _aturElipsis();
    // A count with its thousands marks while not edited, bare while edited.
    void _tampilRibuan(bool diubah);
    void pasangGaya();

    Param _p;
    QLineEdit* _satu = nullptr;
    QPlainTextEdit* _banyak = nullptr;
    QWidget* _elipsis = nullptr; // over the end of _satu's cut text
    QVariantAnimation* _anim;
    QColor _bingkai;
    bool _fokus = false;
    bool _sudahTampil = false;
    bool _menulis = false;
    bool _diAwal = false; // the cursor was put at the start to show it
    QString _teksLalu; // a multi-line box's text before the last change
};

// A field that keeps its own text: redrawn with a teks that differs from
// what it shows, it takes that teks with the cursor at the end.
class Isian : public KotakIsian {
    Q_OBJECT
public:
    struct Param {
        QString teks{};
        AksiTeks saatUbah{};
        AksiTeks saatKirim{};
        int tinggi = 26;
        QString petunjuk{};
        std::optional<kit::Gaya> gaya{};
        Qt::Alignment rata = Qt::AlignLeft;
        bool galat = false;
        bool kapital = false;
        bool angka = false; // an amount: only 0-9 and ".", up to maks (else the largest amount)
        // A count: digits only, up to maks (else the largest count), shown
        // with its thousands marks while not edited.
        bool jumlah = false;
        std::optional<qint64> maks{}; // the largest number an `angka` or `jumlah` field takes
        bool uang = false; // an amount: at least lebarUang() wide
        QColor warnaIsi = Qt::white;
        double sudut = 2;
        int padH = 6;
        int baris = 1;
        bool autofokus = false;
        QWidget* awalan = nullptr;
        bool aktif = true;
        std::optional<std::vector<PemformatIsian>> formatter{};
    };

    explicit Isian(Param p, QWidget* parent = nullptr);
    void atur(Param p);

    // The amount field of a form: 34 high, the digits large and to the
    // right, "Rp" before them.
    static Isian* jumlahRupiah();
    // Sets such a field to `jumlah` (empty while 0), its action and its
    // error mark.
    void aturJumlahRupiah(qint64 jumlah, AksiTeks saatUbah, bool galat);

    // A formatter that keeps only the characters for which boleh holds.
    static PemformatIsian saring(std::function<bool(QChar)> boleh);
    // The formatters of a number field (`angka`): digits and "." only, and
    // no digit past maks (BatasAngka).
    static std::vector<PemformatIsian> pemformatAngka(qint64 maks = BatasAngka::maksUang);
    // The formatters of a count or quantity typed as digits only (0-9; every
    // other character dropped), refusing a digit past maks.
    static std::vector<PemformatIsian> pemformatJumlah(qint64 maks);

private:
    static KotakIsian::Param keKotak(const Param& p);
    static Param paramRupiah(QWidget* awalan);
};

// The search field of list pages and pickers.
class KolomCari : public KotakIsian {
    Q_OBJECT
public:
    struct Param {
        int lebar = 240; // 0 = the full width
        QString petunjuk{};
        QColor warnaIsi = Qt::white;
        AksiTeks saatUbah{};
        AksiTeks saatKirim{};
        QString pintasan{}; // key hint such as "F2"; "" for none
        std::optional<QString> info{}; // shown instead of the key hint
    };

    explicit KolomCari(Param p, QWidget* parent = nullptr);

private:
    static KotakIsian::Param keKotak(const Param& p);
    static Param paramRupiah(QWidget* awalan);
};
