#pragma once
// The rules of the cash-and-bank page that need no service: the kind of a
// transfer from the cash flags of its accounts, the form's title, its
// missing entries and default accounts, an account's label in the form,
// the cancellation's question and the ledger footer's text.
#include "data/kas_bank.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kas_bank_aturan {

// "Setoran" (cash to a bank), "Tarik tunai" (a bank to cash), else "Transfer".
QString jenis(bool dariTunai, bool keTunai);
// The account of an id among the offered ones, or null.
const AkunKas* cariAkun(const QList<AkunKas>& akun, std::optional<qint64> id);
// "Setoran ke bank", "Tarik tunai", "Transfer antar akun"; "Setoran /
// transfer baru" while either account is not chosen among the offered.
QString judulForm(const QList<AkunKas>& akun, std::optional<qint64> dari, std::optional<qint64> ke);
// The missing entries, in order: "Akun asal", "Akun tujuan", "Akun asal ≠
// tujuan", "Jumlah".
QStringList kurang(std::optional<qint64> dari, std::optional<qint64> ke, qint64 jumlah);
inline const QString kurangSama = QStringLiteral("Akun asal ≠ tujuan");
// The name, " · " and the branch (a bank account with one), " · saldo Rp "
// and the balance (when known).
QString labelAkun(const AkunKas& a);
// The default source: the shop's cash account, else the first cash
// account; the default target: the first account that is not cash.
std::optional<qint64> asalBawaan(const QList<AkunKas>& akun, std::optional<qint64> akunKasId);
std::optional<qint64> tujuanBawaan(const QList<AkunKas>& akun);
// The ledger's first account: the shop's cash account, else the first cash
// account, else the first account.
std::optional<qint64> akunMutasiBawaan(const QList<AkunKas>& akun, std::optional<qint64> akunKasId);
// The cancellation's title and its text (the fee clause when there is one).
QString judulBatal(const TransferRuvo& t);
QString teksBatal(const TransferRuvo& t);
// The ledger footer's left text: "1234 mutasi", then " · hanya 500 terbaru
// ditampilkan (persempit periode)" when the answer was cut.
QString teksJumlahMutasi(qint64 totalBaris, bool terpotong, qint64 diterima);

} // namespace kas_bank_aturan
