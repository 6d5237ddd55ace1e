#include "jpeg_decoder.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>

// jpeglib.h needs size_t and FILE declared before it.
#include <jerror.h>
#include <jpeglib.h>

namespace zorvane::photo {
namespace {

constexpr int kWarning = -1;

// libjpeg reports through these hooks; an error or a warning that the data is damaged ends the
// decoding by a jump back into Decode, where the problem is read.
struct ErrorHooks {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    std::optional<JpegProblem> problem;
};

[[noreturn]] void Fail(j_common_ptr info, JpegProblem problem) {
    auto* hooks = static_cast<ErrorHooks*>(info->client_data);
    hooks->problem = problem;
    std::longjmp(hooks->jump, 1);
}

[[noreturn]] void OnError(j_common_ptr info) {
    Fail(info, JpegProblem::Damaged);
}

// A warning means the decoder made up data. Even bytes left over before the end of the image are
// one: damaged entropy-coded data decodes to garbage and ends off its true end.
void OnMessage(j_common_ptr info, int level) {
    if (level == kWarning) {
        Fail(info,
             info->err->msg_code == JWRN_JPEG_EOF ? JpegProblem::CutShort : JpegProblem::Damaged);
    }
}

void Silent(j_common_ptr /*info*/) {}

// Adobe's CMYK JPEGs store the inks inverted; this is the conversion OpenCV's reader makes.
void CmykRowToBgr(const JSAMPLE* cmyk, std::uint8_t* bgr, JDIMENSION width) {
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, bgr += 3) {
        const int k = cmyk[3];
        bgr[2] = static_cast<std::uint8_t>(k - ((255 - cmyk[0]) * k >> 8));
        bgr[1] = static_cast<std::uint8_t>(k - ((255 - cmyk[1]) * k >> 8));
        bgr[0] = static_cast<std::uint8_t>(k - ((255 - cmyk[2]) * k >> 8));
    }
}

// Everything a jump may leave behind lives here, outside Decode's own frame, so nothing Decode
// holds is lost or left undefined by the jump.
struct Session {
    Session() {
        info.err = jpeg_std_error(&hooks.manager);
        info.client_data = &hooks;
        hooks.manager.error_exit = OnError;
        hooks.manager.emit_message = OnMessage;
        hooks.manager.output_message = Silent;
    }
    ~Session() { jpeg_destroy_decompress(&info); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    jpeg_decompress_struct info{};
    ErrorHooks hooks;
    cv::Mat picture;
    cv::Mat cmykRow;
};

// Decodes into the session; false when libjpeg gave up.
bool Decode(Session& session, std::span<const std::uint8_t> bytes, int reduction) {
    if (setjmp(session.hooks.jump) != 0) {
        return false;
    }
    jpeg_decompress_struct& info = session.info;
    // Creating clears all but the error hooks and the client data the constructor set.
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.scale_num = 1;
    info.scale_denom = static_cast<unsigned>(reduction);
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
    jpeg_start_decompress(&info);
    session.picture.create(static_cast<int>(info.output_height),
                           static_cast<int>(info.output_width), CV_8UC3);
    if (cmyk) {
        session.cmykRow.create(1, static_cast<int>(info.output_width), CV_8UC4);
    }
    while (info.output_scanline < info.output_height) {
        auto* row = session.picture.ptr<JSAMPLE>(static_cast<int>(info.output_scanline));
        JSAMPROW target = cmyk ? session.cmykRow.ptr<JSAMPLE>() : row;
        jpeg_read_scanlines(&info, &target, 1);
        if (cmyk) {
            CmykRowToBgr(target, row, info.output_width);
        }
    }
    jpeg_finish_decompress(&info);
    return true;
}

}  // namespace

JpegDecoding DecodeJpeg(std::span<const std::uint8_t> bytes, int reduction) {
    Session session;
    const bool decoded = Decode(session, bytes, reduction);
    JpegDecoding decoding;
    if (decoded) {
        decoding.picture = std::move(session.picture);
    } else {
        decoding.problem = session.hooks.problem.value_or(JpegProblem::Damaged);
    }
    return decoding;
}

}  // namespace zorvane::photo
