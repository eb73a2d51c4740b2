#pragma once
// Dialogs as overlays inside the main window: a dim barrier over the whole
// window with the dialog centred in a frame 24 px from the window's edge.
// Opening one is awaited; the answer is the dialog's value, or none when it
// was dismissed (Esc, a click on the barrier, the window going away).
//
//   auto hasil = co_await dialog::buka<int>(this, new DialogJumlah(...));
//   if (!hasil) co_return;           // dismissed: change nothing
//
// Inside the dialog: dialog::jawab(this, 5) answers, dialog::tutup(this)
// dismisses.
#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <any>
#include <coroutine>
#include <functional>
#include <optional>

struct AturanDialog {
    bool tutupEsc = true;  // Esc closes (through TutupDenganEsc)
    bool tutupLuar = true; // a click on the barrier closes
};

// One open dialog: the barrier and the frame around the dialog's content.
class RuteDialog : public QWidget {
    Q_OBJECT
public:
    using Hasil = std::optional<std::any>;

    // Opens isi over the window of diDalam; isi is taken over.
    static RuteDialog* buka(QWidget* diDalam, QWidget* isi, AturanDialog aturan = {});
    // The open dialog that holds w, or null.
    static RuteDialog* dari(const QWidget* w);
    // The topmost open dialog of w's window, or null.
    static RuteDialog* teratas(const QWidget* w);

    ~RuteDialog() override;

    // Completes with a value; the dialog closes.
    void jawab(std::any nilai);
    // Asks to close without an answer; refused while bolehTutup says no.
    bool mintaTutup();
    void aturBolehTutup(std::function<bool()> boleh) { _bolehTutup = std::move(boleh); }
    bool selesai() const { return _selesai; }
    const Hasil& hasil() const { return _hasil; }
    QWidget* isi() const { return _isi; }

    // For the awaiter: called once, later on the event loop, with the answer.
    void aturSaatSelesai(std::function<void(Hasil)> saat) { _saatSelesai = std::move(saat); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    // The second press of a double click closes nothing: the barrier came
    // under the pointer with the first one (a button that opens a dialog).
    void mouseDoubleClickEvent(QMouseEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    bool focusNextPrevChild(bool maju) override;

private:
    RuteDialog(QWidget* jendela, QWidget* isi, AturanDialog aturan);
    void akhiri(Hasil hasil);

    QWidget* _isi;
    AturanDialog _aturan;
    QPointer<QWidget> _fokusSebelum;
    std::function<bool()> _bolehTutup;
    std::function<void(Hasil)> _saatSelesai;
    Hasil _hasil;
    bool _selesai = false;
};

namespace dialog {

// Awaits the end of a dialog.
class TungguRute {
public:
    explicit TungguRute(RuteDialog* r) : _r(r) {}
    bool await_ready() const noexcept { return !_r || _r->selesai(); }
    void await_suspend(std::coroutine_handle<> h)
    {
        _ditunggu = true;
        _r->aturSaatSelesai([this, h](RuteDialog::Hasil hasil) {
            _hasil = std::move(hasil);
            h.resume();
        });
    }
    RuteDialog::Hasil await_resume()
    {
        // Finished before it was awaited: the answer is still with the dialog.
        if (!_ditunggu && _r)
            return _r->hasil();
        return std::move(_hasil);
    }

private:
    QPointer<RuteDialog> _r;
    RuteDialog::Hasil _hasil;
    bool _ditunggu = false;
};

template <typename T>
QCoro::Task<std::optional<T>> tunggu(RuteDialog* rute)
{
    RuteDialog::Hasil hasil = co_await TungguRute(rute);
    if (!hasil)
        co_return std::nullopt;
    if (const T* nilai = std::any_cast<T>(&*hasil))
        co_return *nilai;
    co_return std::nullopt;
}

// Opens isi as a dialog over diDalam's window and awaits its answer.
template <typename T>
QCoro::Task<std::optional<T>> buka(QWidget* diDalam, QWidget* isi, AturanDialog aturan = {})
{
    return tunggu<T>(RuteDialog::buka(diDalam, isi, aturan));
}

// Answers the dialog that holds w.
template <typename T>
void jawab(QWidget* w, T nilai)
{
    if (RuteDialog* r = RuteDialog::dari(w))
        r->jawab(std::any(std::move(nilai)));
}

// Dismisses the dialog that holds w (no answer).
void tutup(QWidget* w);

} // namespace dialog
