#include "screens/shell/tanya_pergi.h"

#include "ui_state/ingatan_tak_pasti.h"
#include "widgets/dialog/dialog_pembelian.h"

#include <QPointer>
#include <QWidget>

namespace tanya_pergi {

QCoro::Task<bool> boleh(QWidget* konteks, tanya_tak_pasti::Pergi pergi)
{
    const std::optional<tanya_tak_pasti::Pertanyaan> t =
        tanya_tak_pasti::sebelumPergi(IngatanTakPasti::aplikasi().semua(), pergi);
    if (!t)
        co_return true;
    const QPointer<QWidget> diri(konteks);
    // Red, and Enter does nothing: going on takes the button itself.
    const bool ya = co_await dialog_pembelian::tampilkanKonfirmasi(konteks, t->pesan, t->judul, t->tombol, true);
    co_return diri && ya;
}

} // namespace tanya_pergi
