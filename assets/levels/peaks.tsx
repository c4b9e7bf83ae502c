<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="peaks" tilewidth="64" tileheight="64" tilecount="608" columns="32">
 <image source="../../build/release/assets/Game-Assets/image/vantorel/levels/peaks.png" width="2048" height="1216"/>
 <wangsets>
  <wangset name="ground" type="corner" tile="45">
   <wangcolor name="ground" color="#6bcb4e" tile="45" probability="1"/>
   <wangtile tileid="45" wangid="0,0,0,1,0,0,0,0"/>
   <wangtile tileid="46" wangid="0,0,0,1,0,1,0,0"/>
   <wangtile tileid="47" wangid="0,0,0,1,0,1,0,0"/>
   <wangtile tileid="48" wangid="0,0,0,1,0,1,0,0"/>
   <wangtile tileid="49" wangid="0,0,0,1,0,1,0,0"/>
   <wangtile tileid="50" wangid="0,0,0,0,0,1,0,0"/>
   <wangtile tileid="77" wangid="0,1,0,1,0,0,0,0"/>
   <wangtile tileid="78" wangid="0,1,0,1,0,1,0,1"/>
   <wangtile tileid="79" wangid="0,1,0,1,0,1,0,1"/>
   <wangtile tileid="80" wangid="0,1,0,1,0,1,0,1"/>
   <wangtile tileid="81" wangid="0,1,0,1,0,1,0,1"/>
   <wangtile tileid="82" wangid="0,0,0,0,0,1,0,1"/>
   <wangtile tileid="109" wangid="0,1,0,1,0,0,0,0"/>
   <wangtile tileid="110" wangid="0,1,0,1,0,1,0,1"/>
   <wangtile tileid="111" wangid="0,1,0,1,0,1,0,1"/>
   <wangtile tileid="112" wangid="0,1,0,1,0,1,0,1"/>
   <wangtile tileid="113" wangid="0,1,0,1,0,1,0,1"/>
   <wangtile tileid="114" wangid="0,0,0,0,0,1,0,1"/>
   <wangtile tileid="141" wangid="0,1,0,0,0,0,0,0"/>
   <wangtile tileid="142" wangid="0,1,0,0,0,0,0,1"/>
   <wangtile tileid="143" wangid="0,1,0,0,0,0,0,1"/>
   <wangtile tileid="144" wangid="0,1,0,0,0,0,0,1"/>
   <wangtile tileid="145" wangid="0,1,0,0,0,0,0,1"/>
   <wangtile tileid="146" wangid="0,0,0,0,0,0,0,1"/>
   <wangtile tileid="156" wangid="0,1,0,1,0,1,0,0"/>
   <wangtile tileid="157" wangid="0,0,0,1,0,1,0,1"/>
  </wangset>
 </wangsets>
</tileset>
