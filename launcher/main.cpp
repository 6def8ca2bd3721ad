// nonlinear: the package's entry window, which starts its seven programs.
#include <QApplication>

#include "envelope.hpp"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    launcher::Envelope envelope;
    envelope.Show();
    return app.exec();
}
