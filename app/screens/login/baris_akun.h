/*
 * Declares the row widget, which keeps its own copy of the account, a selected flag and the delete
 * link.
 */
#pragma once
// One saved account in the login list.
#include "services/akun_tersimpan.h"
#include "widgets/kit_fwd.h"
#include "widgets/sorot.h"

class BarisAkun : public Sorot {
    Q_OBJECT
public:
    BarisAkun(const AkunTersimpan& akun, int nomor, Aksi saatPilih, Aksi saatLupakan, QWidget* parent = nullptr);
    // Sets the selected look, which is separate from Sorot's hover state.
    void aturSorotan(bool disorot);
    bool disorot() const { return _disorot; }
    const AkunTersimpan& akun() const { return _akun; }
    QWidget* tautanHapus() const;

protected:
    void sorotBerubah() override;
    void paintEvent(QPaintEvent*) override;

private:
    AkunTersimpan _akun;
    bool _disorot = false;
    QWidget* _hapus;
};
