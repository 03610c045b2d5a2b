/*
 * Turns the player's record into text for the disk and back. Saving serialises, enciphers, encodes
 * and then replaces the file; loading undoes those steps in reverse order, so a change on one side
 * needs its match on the other. Both directions go through RunCipher, and a failure leaves as an
 * exception, not as an empty result.
 */
#include "shell/player/io_helper.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

#include "engine/storage/files.h"
#include "save_key.h"

namespace Korvane::Vardelle::IOHelper {
namespace {

constexpr std::size_t kKeyBytes = 32;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Room(std::string& buffer) {
    return reinterpret_cast<unsigned char*>(buffer.data());
}

std::string ToBase64(std::string_view bytes) {
    // Each three bytes, rounded up, become four characters, and EVP_EncodeBlock adds a closing
    // zero: 16 bytes need (16 + 2) / 3 * 4 + 1 = 25 places. The resize drops that zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Room(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    // The count of '=' below looks at the very end, so a line end must go first. If nothing else
    // is there, npos + 1 wraps to 0 and the empty text ends in the throw.
    text = text.substr(0, text.find_last_not_of(" \r\n") + 1);
    std::string bytes(text.size(), '\0');
    // For "QQ==" this gives 3; both tests for '=' then hold, and one byte is left.
    const int size = EVP_DecodeBlock(Room(bytes), Bytes(text), static_cast<int>(text.size()));
    if (size <= 0) throw std::runtime_error("the text is not Base64");
    // The decoder counts the filling as bytes.
    bytes.resize(size - text.ends_with('=') - text.ends_with("=="));
    return bytes;
}

enum class Direction { Decipher, Encipher };

std::string RunCipher(std::string_view input, std::string_view key, Direction direction) {
    // OpenSSL gets the key as a bare pointer and reads 32 bytes, past the end of a shorter one.
    if (key.size() != kKeyBytes) throw std::invalid_argument("the key must have 32 bytes");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher{EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free};
    // Padding adds 1 to 16 bytes when enciphering, so 16 bytes of input come out as 32.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    // The chain stops at the first step that fails. The final step writes behind the `body` bytes
    // already there and, when deciphering, checks the padding.
    const bool worked =
        cipher &&
        EVP_CipherInit(cipher.get(), EVP_aes_256_ecb(), Bytes(key), nullptr,
                       direction == Direction::Encipher) &&
        EVP_CipherUpdate(cipher.get(), Room(output), &body, Bytes(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(cipher.get(), Room(output) + body, &tail);
    if (!worked) throw std::runtime_error("the text is damaged, or the key is not its own");
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string RijndaelEncrypt(std::string_view text, std::string_view key) {
    return ToBase64(RunCipher(text, key, Direction::Encipher));
}

std::string RijndaelDecrypt(std::string_view base64, std::string_view key) {
    return RunCipher(FromBase64(base64), key, Direction::Decipher);
}

void SetData(const std::string& fileName, const GameData& data) {
    ReplaceFile(fileName, RijndaelEncrypt(SerializeObject(data), kSaveKey));
}

GameData GetData(const std::string& fileName) {
    return DeserializeObject(RijndaelDecrypt(ReadStoredFile(fileName), kSaveKey));
}

}  // namespace Korvane::Vardelle::IOHelper
