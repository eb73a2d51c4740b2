#pragma once
// Keyboard reach for a control of the kit that takes no focus (a button, a
// drop-down, a segmented choice, a check box): the wrapper joins the Tab
// chain, draws a ring round the control while it has the focus, and maps
// Space and Enter to `tekan`, Left and Up to `mundur`, Right and Down to
// `maju`. A key whose action is absent goes on to the parent.
//
//   new KendaliFokus(tombol, {.tekan = [this] { _tambah(); }});
//   new KendaliFokus(segmen, {.mundur = [this] { _geser(-1); }, .maju = [this] { _geser(1); }});
#include <QWidget>

#include <functional>

class KendaliFokus : public QWidget {
    Q_OBJECT
public:
    struct Aksi {
        std::function<void()> tekan{};
        std::function<void()> mundur{};
        std::function<void()> maju{};
    };
    // anak is taken over.
    KendaliFokus(QWidget* anak, Aksi aksi, QWidget* parent = nullptr);
    void aturAksi(Aksi aksi) { _aksi = std::move(aksi); }
    QWidget* anak() const { return _anak; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QWidget* _anak;
    Aksi _aksi;
};
