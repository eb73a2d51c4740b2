/*
 * Gives a payment row's bank fee percent, either the default for its method, machine and account
 * or the percent typed for the row. It also turns a percent into field text with a comma mark and
 * back.
 */
#include "data/kasir.h"

#include "utils/frt.h"

namespace kasir {

double persenBawaanBayar(qint64 jumlah, MetodeBayar metode, const OpsiPersenBayar& opsi)
{
    // Card fees pick one of the EDC machine's four rates by credit or debit and own or other bank.
    // QRIS charges only from the account's minimum amount up. Anything else gives 0.
    if (metode == MetodeBayar::kartu && opsi.edc) {
        if (opsi.kredit)
            return opsi.bankLain ? opsi.edc->mdrKreditLain : opsi.edc->mdrKredit;
        return opsi.bankLain ? opsi.edc->mdrDebitLain : opsi.edc->mdrDebit;
    }
    if (metode == MetodeBayar::qris && opsi.bank && jumlah >= opsi.bank->minMdrQris)
        return opsi.bank->persenMdrQris;
    return 0;
}

QString teksPersenIsian(double persen)
{
    // Zero, negative or NaN gives an empty field. Trailing zeros and a bare point go: 2.50 becomes
    // "2,5", 3.00 becomes "3".
    if (!(persen > 0))
        return QString();
    QString s = QString::number(persen, 'f', 2);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

std::optional<double> bacaPersenIsian(const QString& teks)
{
    return frt::bacaDesimal(teks);
}

} // namespace kasir

double BarisBayar::potonganBerlaku() const
{
    // Without typed text the default applies; text that does not parse counts as 0.
    if (!teksPotongan)
        return kasir::persenBawaanBayar(jumlah, metode, {.bank = bank, .bankLain = bankLain, .edc = edc, .kredit = kredit});
    return kasir::bacaPersenIsian(*teksPotongan).value_or(0);
}

bool BarisBayar::potonganSalah() const
{
    if (!teksPotongan || teksPotongan->trimmed().isEmpty())
        return false;
    const auto p = kasir::bacaPersenIsian(*teksPotongan);
    // Blank text is no error; a parsed value must lie from 0 to 10.
    return !p || *p < 0 || *p > 10;
}
