#pragma once
// The left half of the login screen: shop name, a large clock and date, and
// the terminal's state (computer, branch of the last login, whether the
// service answers, checked every 20 s while the panel shows).
#include "services/layanan.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QDateTime>
#include <QWidget>

#include <optional>

class QTimer;
class InfoSistem;

class PanelJam : public QWidget {
    Q_OBJECT
public:
    // Timer periods; tests shorten them.
    static inline int intervalDetakMs = 1000;
    static inline int intervalServerMs = 20000;

    explicit PanelJam(QWidget* parent = nullptr);

    const std::optional<bool>& terjangkau() const { return _terjangkau; }
    QString teksJam() const;
    QString teksTanggal() const;
    QString teksStatus() const;
    QString teksServer() const;
    QColor titikServer() const;
    QTimer* pewaktuServer() const { return _pewaktuServer; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void _segarkan();
    QCoro::Task<void> _periksaServer();

    QDateTime _waktu;
    QTimer* _detak;
    QTimer* _pewaktuServer;
    std::optional<InfoPerangkat> _info;
    std::optional<bool> _terjangkau;

    Teks* _namaToko;
    Teks* _jam;
    Teks* _tanggal;
    Teks* _status;
    InfoSistem* _terminal;
    InfoSistem* _cabang;
    InfoSistem* _server;
    InfoSistem* _printer;
};
