#pragma once
// The short "finished" card shown until the user is handed over.
#include "screens/login/kartu_login.h"

class KartuSelesai : public KartuLogin {
    Q_OBJECT
public:
    explicit KartuSelesai(const StatusLogin& s, QWidget* parent = nullptr);
    void segarkan(const StatusLogin& s) override;

private:
    Teks* _judul;
    Teks* _pesan;
};
