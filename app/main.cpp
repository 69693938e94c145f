#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.setObjectName(QStringLiteral("Form1"));
    w.setWindowTitle(QStringLiteral("Programmazione periferiche 59347"));
    w.showMaximized();
    return app.exec();
}
