/*
 * Encodes 16-bit samples into an Ogg Vorbis stream held in memory. The encoder object must be used
 * in one order: headers, samples, then taking the bytes. Samples pass through Vorbis analysis into
 * packets, packets into Ogg pages, and finished pages are appended to the byte buffer.
 */
#include "tools/sound-synth/OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <stdexcept>

namespace SoundSynth {
namespace {

// The libvorbis and libogg states of one encoding, released in reverse order.
class Encoder {
public:
    Encoder(const Engine::PcmData& pcm, float quality, int serial) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, pcm.channels, pcm.frequency, quality) != 0) {
            // The destructor does not run when a constructor throws, so the one state set up so
            // far is released here.
            vorbis_info_clear(&info_);
            throw std::runtime_error("the Vorbis encoder does not accept this format");
        }
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, serial);
    }
    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    // The library states hold pointers to one another and to memory they own, so a copy would
    // release the same memory twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void WriteHeaders() {
        ogg_packet header;
        ogg_packet comments;
        ogg_packet codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &header, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &header);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        ogg_page page;
        // Flushing forces the headers out even if a page is not full, because Vorbis audio must
        // begin on a fresh page.
        while (ogg_stream_flush(&stream_, &page) != 0) {
            Append(page);
        }
    }

    // Feeds the sound in small chunks and drains after each: 2500 frames go in as 1024, 1024 and
    // 452.
    void WriteSamples(const Engine::PcmData& pcm) {
        constexpr int kChunkFrames = 1024;
        const int frames = pcm.frames();
        for (int first = 0; first < frames; first += kChunkFrames) {
            const int count = std::min(kChunkFrames, frames - first);
            float** buffer = vorbis_analysis_buffer(&dsp_, count);
            for (int frame = 0; frame < count; ++frame) {
                for (int channel = 0; channel < pcm.channels; ++channel) {
                    // Samples are interleaved by channel while the encoder wants one array per
                    // channel. In stereo, frame 1025 of channel 1 is sample 2051.
                    const auto index = static_cast<std::size_t>((first + frame) * pcm.channels + channel);
                    buffer[channel][frame] = static_cast<float>(pcm.samples[index]) / 32768.0f;
                }
            }
            vorbis_analysis_wrote(&dsp_, count);
            Drain();
        }
        // A count of zero tells the encoder that the sound has ended. The drain after it brings
        // out the remaining blocks and marks the last packet, which also makes libogg release the
        // final, partly filled page.
        vorbis_analysis_wrote(&dsp_, 0);
        Drain();
    }

    // Moves the buffer out, so call it once, after WriteSamples.
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    void Drain() {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            // No packet is requested here because the block goes through the bitrate manager,
            // which hands the packets out below.
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page) != 0) {
                    Append(page);
                }
            }
        }
    }

    // The page points into the stream's own storage, which later calls reuse, so its bytes are
    // copied at once.
    void Append(const ogg_page& page) {
        bytes_.insert(bytes_.end(), page.header, page.header + page.header_len);
        bytes_.insert(bytes_.end(), page.body, page.body + page.body_len);
    }

    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    std::vector<std::uint8_t> bytes_;
};

}  // namespace

std::vector<std::uint8_t> OggWriter::Encode(const Engine::PcmData& pcm, float quality, int serial) {
    Encoder encoder(pcm, quality, serial);
    encoder.WriteHeaders();
    encoder.WriteSamples(pcm);
    return encoder.Take();
}

}  // namespace SoundSynth
