// libFuzzer entry point for the binary property-list reader; built and run by
// tools/fuzz-binary-plist.
#include "platform/BinaryPlistReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    BinaryPlistReader reader(bytes);
    (void)reader.read();
    return 0;
}
