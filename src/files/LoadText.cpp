/*
 * Reads a file's raw bytes into a string, assigning the caller's text only after every check has
 * passed.
 */
#include "files/LoadText.h"

#include <QFile>
#include <QFileInfo>

namespace vexlin {

std::string LoadText(const std::string& name, std::string& text) {
    QFile file(QString::fromStdString(name));
    if (QFileInfo(file).isDir()) return "It is a folder.";
    if (!file.open(QIODevice::ReadOnly)) return file.errorString().toStdString();
    const QByteArray data = file.readAll();
    // readAll returns no error itself, so a partial read shows only here.
    if (file.error() != QFileDevice::NoError) return file.errorString().toStdString();
    text.assign(data.constData(), std::size_t(data.size()));
    return {};
}

}  // namespace vexlin
