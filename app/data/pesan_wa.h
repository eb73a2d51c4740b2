#pragma once
// The WhatsApp messages of an estimate and of a finished work order: what
// the records tell, written by the message texts of utils/wa.
#include "data/estimasi.h"
#include "data/laporan.h"
#include "data/riwayat.h"
#include "data/work_order.h"
#include "utils/wa.h"

namespace wa {

// The estimate's lines, total, validity and note.
PesanEstimasi pesanEstimasi(const EstimasiRuvo& e);
// The work order's lines, total and the notes a person wrote.
PesanServis pesanServis(const WoRuvo& wo);

QString susunPesanWaEstimasi(const EstimasiRuvo& e, const QString& namaToko);
QString susunPesanWaServis(const WoRuvo& wo, const QString& namaToko, const QDateTime& tanggal);


// The payment reminder of one open receivable of the aging report.
QString susunPesanWaTagih(const PiutangLap& p, const QString& namaToko);


// A past note's lines, discounts, total and status; a walk-in customer
// ("Umum …") is greeted without a name.
PesanNota pesanNota(const NotaRiwayat& n);
QString susunPesanWaNota(const NotaRiwayat& n, const QString& namaToko);

} // namespace wa
