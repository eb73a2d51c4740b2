#include "data/pengeluaran.h"

#include "data/baca_json.h"
#include "data/kas_bank.h"
#include "utils/jam.h"

using kas_bank::anggota;

PengeluaranRuvo PengeluaranRuvo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "PengeluaranRuvo");
    static const Json kosong = Json::object();
    const Json* kat = baca::objek(j, "category");
    const Json& kategori = kat ? *kat : kosong;
    const Json* akun = baca::objek(j, "account");

    PengeluaranRuvo p;
    p.id = kas_bank::_i(anggota(j, "id"));
    p.jumlah = kas_bank::_i(anggota(j, "amount"));
    p.kategoriId = kas_bank::_i(anggota(kategori, "id"));
    const Json& tanggal = anggota(j, "expense_date");
    const auto t = tanggal.is_null() ? std::nullopt : kas_bank::waktuIso(kas_bank::_s(tanggal));
    p.tanggal = t.value_or(jam::sekarang().toLocalTime());
    p.kategori = kas_bank::_s(anggota(kategori, "name"));
    p.keterangan = kas_bank::_s(anggota(j, "description"));
    p.oleh = kas_bank::_s(anggota(j, "created_by"));
    if (akun) {
        p.akunId = kas_bank::_i(anggota(*akun, "id"));
        p.akun = kas_bank::_s(anggota(*akun, "name"));
    }
    p.dicatat = kas_bank::waktuLokal(anggota(j, "created_at"));
    return p;
}
