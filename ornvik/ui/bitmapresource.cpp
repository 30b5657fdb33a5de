/*
 * Keeps BMP files in memory by id, in one table for the whole process.
 */
#include "bitmapresource.h"
#include <QBuffer>
#include <QImage>
#include <map>

namespace {
std::map<UINT, std::vector<BYTE>>& Resources() {
    // Built at first use, so static initialisers elsewhere can register in any order.
    static std::map<UINT, std::vector<BYTE>> resources;
    return resources;
}
}  // namespace

bool AfxRegisterBitmapResource(UINT id, std::vector<BYTE> bmpFile) {
    // The first file registered under an id stays; a second one returns false.
    return Resources().emplace(id, std::move(bmpFile)).second;
}

const std::vector<BYTE>* AfxFindBitmapResource(UINT id) {
    auto it = Resources().find(id);
    return it == Resources().end() ? nullptr : &it->second;
}

std::vector<BYTE> BmpFileOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return std::vector<BYTE>(bytes.begin(), bytes.end());
}
