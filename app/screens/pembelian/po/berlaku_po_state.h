#pragma once
// Whether the order as the reload after a lost answer shows it holds the
// write that was sent: then its outcome is known stored. Each reads the
// reloaded order against the order as it was at the press, so that what
// was there already is never taken for the write. Widget-free.
#include "data/form_po.h"
#include "data/pembelian.h"
#include "data/terima_po.h"

#include <QList>

namespace berlaku_po {

// What a money write leaves among the order's payments.
enum class Bayar { bayar, diskon, kembali };

// An entry of that kind and amount among kini's payments that was not
// among `sebelum`.
bool bayarBaru(const DetailPo& kini, const QList<BayarPo>& sebelum, Bayar jenis, qint64 jumlah);
// Every line sent received: its received count grew by what was sent.
bool diterima(const DetailPo& kini, const QList<BarisPo>& sebelum, const QList<BarisTerimaPo>& dikirim);
// The draft holds what form f sent (lines, shipping, note and total), and
// with `kirim` it is ordered, no longer a draft.
bool formTersimpan(const DetailPo& kini, const FormPo& f, bool kirim);

} // namespace berlaku_po
